#pragma once
// Colliders, trigger volumes and rigid bodies of the loaded scenes, stepped at the fixed step.
namespace engine {

class Runtime;

class PhysicsWorld {
public:
    explicit PhysicsWorld(Runtime& runtime) : runtime_(runtime) {}
    // One physics step: integrate bodies, resolve contacts, report trigger enter and exit.
    void Step(float dt);

private:
    Runtime& runtime_;
};

}  // namespace engine
