#pragma once
// Colliders, trigger volumes and rigid bodies of the loaded scenes, stepped at the fixed step.
//
// Trigger rule: any two overlapping colliders (touching is not overlapping) of which at least one
// is a trigger, both enabled on active objects, not on one object and not of one body, are in
// contact; no Rigidbody is needed. Enter is reported in the physics step where the contact
// begins; exit in the step where the overlap ends, or at once when either collider is disabled,
// deactivated or destroyed. Each report goes to every enabled behaviour on both colliders'
// objects, and on the object of the Rigidbody that owns the collider when that is another object;
// each behaviour gets a report once per contact.
#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/TriggerContacts.h"

namespace engine {

class Runtime;
class Collider;
class Rigidbody;

struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0, 0, 0};
    glm::vec3 normal{0, 0, 0};
    float distance = 0.0f;
};

struct PhysicsSettings {
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    int solverIterations = 10;
    // Below these speeds for sleepDelay seconds a body goes to sleep.
    float sleepLinearSpeed = 0.08f;
    float sleepAngularSpeed = 0.12f;
    float sleepDelay = 0.5f;
    // Edge of a broad-phase grid cell; colliders much larger than a cell are tested on their own.
    float cellSize = 2.0f;
    // Penetration left alone, and the share of the rest corrected each step.
    float penetrationSlop = 0.005f;
    float penetrationCorrection = 0.8f;
};

class PhysicsWorld {
  public:
    // The runtime owns the world and steps it.
    explicit PhysicsWorld(Runtime& runtime);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    PhysicsSettings settings;

    // One physics step: integrate bodies, resolve contacts, report trigger enter and exit.
    void Step(float dt);

    // Colliders and bodies join when enabled on an active object and leave when that ends.
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    // Drops a collider or body that is being freed without its disable hook; reports nothing.
    void Forget(Collider& collider);
    void Forget(Rigidbody& body);

    // The nearest non-trigger collider hit by the ray within maxDistance.
    std::optional<RaycastHit> Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance = 1e30f,
                                      bool hitTriggers = false) const;
    // Registered colliders overlapping a sphere.
    std::vector<Collider*> OverlapSphere(glm::vec3 centre, float radius, bool includeTriggers = true) const;

    int colliderCount() const;
    // Trigger contacts standing after the last step.
    int triggerContactCount() const { return static_cast<int>(contacts_.size()); }
    // Contact points between solid colliders that the last step solved.
    int contactPointCount() const;

  private:
    struct Impl;
    using ColliderPair = std::pair<Ref<Collider>, Ref<Collider>>;
    static std::uint64_t PairKey(const Collider& a, const Collider& b);
    // Takes the collider out of the list, with what the world keeps of it.
    void RemoveCollider(Collider& collider);
    // Ends every contact of the collider, then reports the exits when asked.
    void EndContactsOf(Collider& collider, bool report);
    // The phases of a step, in order.
    void PrepareBodies(float dt);    // poses from the transforms, forces, gravity, drag
    void GatherColliders(float dt);  // world shapes and bounds, inertia
    void MakeRoom();                 // the step's lists, for a new count of colliders
    void FindContacts(float dt);     // trigger overlaps and contact points
    void SolveContacts();            // sequential impulses
    void MoveBodies(float dt);       // integrate, push out of overlaps, store, sleep
    void UpdateTriggers();           // enter and exit reports
    void WakeBodiesNear(const Bounds& area);
    template <class T>
    static void AddTo(std::vector<T*>& list, T& item, PhysicsWorld* world);
    template <class T>
    static void RemoveFrom(std::vector<T*>& list, T& item);

    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    physics::TriggerContacts contacts_;
    std::uint32_t stepCount_ = 0;
    // Reports waiting in a step, kept between steps so reports allocate nothing. ended_ is a stack:
    // a report may switch off another collider, whose exits go on top and are reported first.
    std::vector<ColliderPair> entering_, leaving_, ended_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
