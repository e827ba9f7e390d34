#pragma once
#include <glm/vec3.hpp>

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
  public:
    // Full edge lengths in local units, scaled by the object's scale.
    glm::vec3 size{1, 1, 1};

    ColliderShape shape() const override { return ColliderShape::Box; }

    template <class V>
    void Fields(V& v) {
        Collider::Fields(v);
        v("size", size);
    }
};

}  // namespace engine
