#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
  public:
    // In local units; the largest axis of the object's scale scales it.
    float radius = 0.5f;

    ColliderShape shape() const override { return ColliderShape::Sphere; }

    template <class V>
    void Fields(V& v) {
        Collider::Fields(v);
        v("radius", radius);
    }
};

}  // namespace engine
