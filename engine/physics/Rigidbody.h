#pragma once
// A body the physics world moves: gravity, velocity, spin, drag, contacts with colliders.
// A kinematic body is held where game code puts it and pushes dynamic bodies like a static one.
// Its colliders are those on its own object and on children without a Rigidbody of their own.
#include <glm/vec3.hpp>

#include "engine/Behaviour.h"

namespace engine {

enum class ForceMode {
    Force,           // mass · distance / s², spread over the next physics step
    Acceleration,    // distance / s², spread over the next physics step, mass ignored
    Impulse,         // mass · distance / s, at once
    VelocityChange,  // distance / s, at once, mass ignored
};

class PhysicsWorld;

class Rigidbody : public Behaviour {
  public:
    ~Rigidbody() override;

    bool isKinematic = false;
    bool useGravity = true;
    bool freezeRotation = false;
    float mass = 1.0f;
    float drag = 0.0f;                   // per second, slows the velocity
    float angularDrag = 0.05f;           // per second, slows the spin
    glm::vec3 velocity{0, 0, 0};         // world units per second
    glm::vec3 angularVelocity{0, 0, 0};  // radians per second, world axes

    void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
    // A push away from position that fades linearly to nothing at radius (the whole force
    // everywhere when radius is 0); upwardsModifier lowers the apparent centre so bodies also lift.
    void AddExplosionForce(float force, glm::vec3 position, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    // A resting body sleeps: the world stops moving it until something wakes it.
    bool IsSleeping() const { return sleeping_; }
    void WakeUp();
    void Sleep();

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("isKinematic", isKinematic);
        v("useGravity", useGravity);
        v("freezeRotation", freezeRotation);
        v("mass", mass);
        v("drag", drag);
        v("angularDrag", angularDrag);
        v("velocity", velocity);
        v("angularVelocity", angularVelocity);
    }

  private:
    friend class PhysicsWorld;
    glm::vec3 force_{0, 0, 0};  // accumulated until the next step, as acceleration
    float restTime_ = 0.0f;
    bool sleeping_ = false;
    PhysicsWorld* world_ = nullptr;  // while registered
    int worldIndex_ = -1;
};

}  // namespace engine
