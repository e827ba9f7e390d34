#pragma once
// A collision shape on a scene object. Enabled colliders on active objects are registered with the
// physics world, which reports trigger contacts and lets non-trigger colliders stop rigid bodies.
// A collider belongs to the nearest Rigidbody on its object or a parent; without one it is static.
#include <glm/vec3.hpp>

#include "engine/Behaviour.h"
#include "engine/NearestInParent.h"

namespace engine {

class Rigidbody;
class PhysicsWorld;
namespace physics {
class TriggerContacts;
}  // namespace physics

// A world-space axis-aligned box.
struct Bounds {
    glm::vec3 min{0, 0, 0};
    glm::vec3 max{0, 0, 0};
    glm::vec3 centre() const { return (min + max) * 0.5f; }
    glm::vec3 size() const { return max - min; }
    bool Intersects(const Bounds& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y &&
               min.z <= other.max.z && max.z >= other.min.z;
    }
};

enum class ColliderShape { Sphere, Box, Capsule };

class Collider : public Behaviour {
  public:
    // A trigger reports enter and exit but stops nothing.
    bool isTrigger = false;
    // Shape centre in the object's local space.
    glm::vec3 centre{0, 0, 0};
    // Surface response in contacts: the mean of both colliders' values is used.
    float friction = 0.5f;
    float bounciness = 0.0f;

    ~Collider() override;

    virtual ColliderShape shape() const = 0;
    // The body this collider moves with: the nearest Rigidbody on this object or a parent.
    Rigidbody* attachedRigidbody() const;
    // World-space bounds of the shape as the transform places it now.
    Bounds bounds() const;

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("isTrigger", isTrigger);
        v("centre", centre);
        v("friction", friction);
        v("bounciness", bounciness);
    }

  private:
    friend class PhysicsWorld;
    friend class physics::TriggerContacts;
    NearestInParent<Rigidbody> body_;
    PhysicsWorld* world_ = nullptr;  // while registered
    int worldIndex_ = -1;            // slot in the world's list while registered
    int firstContact_ = -1;          // index among the world's trigger contacts, only while registered
};

}  // namespace engine
