/*
 * Ties a collider's enabled time to its slot in the physics world and answers body and bounds
 * queries on demand.
 */
#include "engine/physics/Collider.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Shape.h"

namespace engine {

Collider::~Collider() {
    // The derived shape is already destroyed here, so Forget drops the contacts without exit
    // reports or bounds.
    if (world_) world_->Forget(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    return body_.Get(*this);
}

Bounds Collider::bounds() const {
    return physics::BoundsOf(physics::ShapeOf(*this));
}

void Collider::OnEnable() {
    runtime().physics().Register(*this);
}

void Collider::OnDisable() {
    runtime().physics().Unregister(*this);
}

}  // namespace engine
