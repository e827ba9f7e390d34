#pragma once
#include "engine/physics/Collider.h"
#include "engine/serialize/EnumNames.h"

namespace engine {

enum class CapsuleDirection { X, Y, Z };

class CapsuleCollider : public Collider {
  public:
    float radius = 0.5f;
    // End to end, caps included; never shorter than the diameter.
    float height = 2.0f;
    // The local axis the capsule runs along.
    CapsuleDirection direction = CapsuleDirection::Y;

    ColliderShape shape() const override { return ColliderShape::Capsule; }

    template <class V>
    void Fields(V& v) {
        Collider::Fields(v);
        v("radius", radius);
        v("height", height);
        v("direction", direction);
    }
};

}  // namespace engine

template <>
struct engine::EnumNames<engine::CapsuleDirection> {
    static constexpr engine::EnumName<engine::CapsuleDirection> kNames[] = {
        {engine::CapsuleDirection::X, "X"},
        {engine::CapsuleDirection::Y, "Y"},
        {engine::CapsuleDirection::Z, "Z"},
    };
};
