/*
 * Turns pushes into stored acceleration or an immediate change of velocity, and keeps the body's
 * sleep state. Explosions compute a faded push and hand it to the same path as plain forces, which
 * also wakes the body. The enable hooks join and leave the physics world, and the destructor
 * covers a body freed while still registered.
 */
#include "engine/physics/Rigidbody.h"

#include <glm/geometric.hpp>

#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Rigidbody::~Rigidbody() {
    if (world_) world_->Forget(*this);
}

namespace {
// Forces and accelerations build up until the next step; impulses and velocity changes change the
// speed at once. Forces and impulses are divided by the mass, a massless body takes none.
void Apply(glm::vec3 amount, ForceMode mode, float mass, glm::vec3& accumulated, glm::vec3& speed) {
    // A mass of zero or less gives 0 here, so Force and Impulse then add nothing, while the two
    // mass-free modes still act.
    const float inverseMass = mass > 0.0f ? 1.0f / mass : 0.0f;
    switch (mode) {
        case ForceMode::Force:
            accumulated += amount * inverseMass;
            break;
        case ForceMode::Acceleration:
            accumulated += amount;
            break;
        case ForceMode::Impulse:
            speed += amount * inverseMass;
            break;
        case ForceMode::VelocityChange:
            speed += amount;
            break;
    }
}
}  // namespace

void Rigidbody::AddForce(glm::vec3 force, ForceMode mode) {
    Apply(force, mode, mass, force_, velocity);
    WakeUp();
}

void Rigidbody::AddExplosionForce(float force, glm::vec3 position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    const glm::vec3 centre = transform()->position();
    // Only the direction uses the lowered centre; range and fade are measured from the real
    // position.
    const glm::vec3 origin = position - glm::vec3(0.0f, upwardsModifier, 0.0f);
    glm::vec3 away = centre - origin;
    const float distance = glm::length(centre - position);
    if (radius > 0.0f && distance > radius) return;
    const float length = glm::length(away);
    away = length > 1e-6f ? away / length : glm::vec3(0, 1, 0);
    // With radius 4 and a body 3 away the falloff is 1 - 3/4 = 0.25, so a force of 100 pushes with
    // 25.
    const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    AddForce(away * force * falloff, mode);
}

void Rigidbody::WakeUp() {
    sleeping_ = false;
    restTime_ = 0.0f;
}

void Rigidbody::Sleep() {
    sleeping_ = true;
    velocity = glm::vec3(0.0f);
    angularVelocity = glm::vec3(0.0f);
    // Dropped so that a push stored before sleeping does not act when the body wakes.
    force_ = glm::vec3(0.0f);
}

void Rigidbody::OnEnable() {
    runtime().physics().Register(*this);
}

void Rigidbody::OnDisable() {
    runtime().physics().Unregister(*this);
}

}  // namespace engine
