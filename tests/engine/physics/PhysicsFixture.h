/*
 * Gives physics tests short helpers that create an object, add a collider or body to it, and
 * return the new part for further settings. They work on the runtime of the engine fixture
 * beneath, so a test calls them while a scene is loading and then advances time with Seconds.
 * ContactProbe is a component that logs trigger events in the order they arrive.
 */
#pragma once
// Scenes of colliders and bodies built in code, stepped at the default fixed step.
#include <string>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace test_support {

// Records "enter <other>" and "exit <other>" as its object hears them.
class ContactProbe : public engine::Behaviour {
  public:
    std::vector<std::string> events;
    void OnTriggerEnter(engine::Collider& other) override {
        events.push_back("enter " + other.gameObject()->name());
    }
    void OnTriggerExit(engine::Collider& other) override {
        events.push_back("exit " + other.gameObject()->name());
    }
};

struct PhysicsFixture : EngineFixture {
    engine::GameObject* Object(const std::string& name, glm::vec3 position,
                               engine::GameObject* parent = nullptr) {
        engine::GameObject* o = runtime.CreateGameObject(name, parent);
        // The position is set after the parent, so it isn't altered by being attached.
        o->transform()->SetPosition(position);
        return o;
    }
    engine::BoxCollider* Box(engine::GameObject* o, glm::vec3 size, bool trigger = false) {
        auto* c = o->AddComponent<engine::BoxCollider>();
        c->size = size;
        c->isTrigger = trigger;
        return c;
    }
    engine::SphereCollider* Sphere(engine::GameObject* o, float radius, bool trigger = false) {
        auto* c = o->AddComponent<engine::SphereCollider>();
        c->radius = radius;
        c->isTrigger = trigger;
        return c;
    }
    // Without a call to this an object has colliders only and acts as fixed scenery, as the ground
    // does.
    engine::Rigidbody* Body(engine::GameObject* o, bool kinematic = false) {
        auto* b = o->AddComponent<engine::Rigidbody>();
        b->isKinematic = kinematic;
        return b;
    }
    // The ground: a static box whose top is y = 0.
    engine::GameObject* Ground(float extent = 100.0f) {
        // The box is 1 high and centred at -0.5, which puts its top at 0.
        engine::GameObject* g = Object("ground", {0, -0.5f, 0});
        Box(g, {extent, 1, extent});
        return g;
    }
    // Runs 60 frames to the second. Adding 0.5 before the cast rounds to the nearest frame, so a
    // product just under 90 still gives 90.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
};

}  // namespace test_support
