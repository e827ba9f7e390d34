#include "engine/physics/PhysicsWorld.h"

namespace engine {

struct PhysicsWorld::Impl {};

PhysicsWorld::PhysicsWorld(Runtime& runtime) : runtime_(runtime), impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step(float /*dt*/) { (void)runtime_; }

}  // namespace engine
