// Cost of one physics step (0.02 s) as the number of colliders grows, ours beside Bullet (Debian's
// libbullet-dev) on the same scenes where Bullet is at hand:
//   StaticsAndTriggers: the level's kind of load, static props and trigger volumes standing about
//                       (ours only: Bullet has no trigger reports of this kind);
//   BoxGrid: a field of unit boxes resting on the ground, a row every 1.2 units;
//   Walls: walls of 10 × 5 bricks standing on the ground, as the game's walls stand.
// Bodies never sleep in either engine, so every step solves every contact. Colliders grow with a
// constant density, so a linear step costs the same per body at every size. Each scene comes to rest
// before it is timed: a wall of bricks takes some hundred steps to settle, and both engines spend
// less on a resting pair than on one still settling, so timing a fixed count of steps after a
// short settle would time a big scene earlier in its settling (fewer timed steps) than a small one.
// Each scene is settled once and kept, so every size and every repetition is timed at rest.
#include <benchmark/benchmark.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#if SWELL_HAVE_BULLET
#include <btBulletDynamicsCommon.h>
#endif

namespace {

constexpr float kStep = 0.02f;
constexpr int kSettle = 1000;
constexpr glm::vec3 kBrick{1.0f, 0.5f, 0.5f};
constexpr int kBricksAcross = 10, kBricksHigh = 5;

// What a scene is made of, for either engine.
struct Box {
    glm::vec3 size;
    glm::vec3 at;
    bool dynamic;
};

// Grid places with constant density, so a bigger count covers a bigger area.
glm::vec3 Cell(int i, int columns, float spacing) {
    return {static_cast<float>(i % columns) * spacing, 0, static_cast<float>(i / columns) * spacing};
}

std::vector<Box> BoxGrid(int count) {
    const int columns = static_cast<int>(std::sqrt(static_cast<float>(count))) + 1;
    const float extent = 1.2f * static_cast<float>(columns) + 10.0f;
    std::vector<Box> boxes{{{2 * extent, 1, 2 * extent}, {extent / 2, -0.5f, extent / 2}, false}};
    for (int i = 0; i < count; ++i)
        boxes.push_back({{1, 1, 1}, Cell(i, columns, 1.2f) + glm::vec3(0, 0.5f, 0), true});
    return boxes;
}

std::vector<Box> Walls(int walls) {
    const float depth = 4.0f * static_cast<float>(walls) + 10.0f;
    std::vector<Box> boxes{{{30, 1, depth}, {5, -0.5f, depth / 2 - 5}, false}};
    for (int w = 0; w < walls; ++w)
        for (int row = 0; row < kBricksHigh; ++row)
            for (int col = 0; col < kBricksAcross; ++col)
                boxes.push_back({kBrick,
                                 {(static_cast<float>(col) + 0.5f * static_cast<float>(row % 2)) * kBrick.x,
                                  (static_cast<float>(row) + 0.5f) * kBrick.y, 4.0f * static_cast<float>(w)},
                                 true});
    return boxes;
}

struct OurWorld {
    engine::Runtime runtime;

    explicit OurWorld(const std::vector<Box>& boxes) {
        runtime.scenes().Add("bench", [&boxes](engine::Runtime& rt, engine::Scene&) {
            for (const Box& b : boxes) {
                engine::GameObject* o = rt.CreateGameObject("box");
                o->transform()->SetPosition(b.at);
                o->AddComponent<engine::BoxCollider>()->size = b.size;
                if (b.dynamic) o->AddComponent<engine::Rigidbody>();
            }
        });
        runtime.LoadSceneNow("bench");
        runtime.physics().settings.sleepDelay = std::numeric_limits<float>::infinity();
    }
    void Step() { runtime.physics().Step(kStep); }
    int contactPoints() { return runtime.physics().contactPointCount(); }
};

#if SWELL_HAVE_BULLET
struct BulletWorld {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<std::unique_ptr<btBoxShape>> shapes;
    std::vector<std::unique_ptr<btDefaultMotionState>> motions;
    std::vector<std::unique_ptr<btRigidBody>> bodies;

    explicit BulletWorld(const std::vector<Box>& boxes) {
        world.setGravity({0, -9.81f, 0});
        world.getSolverInfo().m_numIterations = 10;
        for (const Box& b : boxes) {
            shapes.push_back(std::make_unique<btBoxShape>(btVector3(b.size.x, b.size.y, b.size.z) * 0.5f));
            const float mass = b.dynamic ? 1.0f : 0.0f;
            btVector3 inertia(0, 0, 0);
            if (b.dynamic) shapes.back()->calculateLocalInertia(mass, inertia);
            motions.push_back(std::make_unique<btDefaultMotionState>(
                btTransform(btQuaternion::getIdentity(), btVector3(b.at.x, b.at.y, b.at.z))));
            bodies.push_back(std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(
                mass, motions.back().get(), shapes.back().get(), inertia)));
            bodies.back()->setFriction(0.5f);
            if (b.dynamic) bodies.back()->setActivationState(DISABLE_DEACTIVATION);
            world.addRigidBody(bodies.back().get());
        }
    }
    ~BulletWorld() {
        for (auto& body : bodies) world.removeRigidBody(body.get());
    }
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;
    void Step() { world.stepSimulation(kStep, 0); }
    int contactPoints() {
        int points = 0;
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i)
            points += dispatcher.getManifoldByIndexInternal(i)->getNumContacts();
        return points;
    }
};
#endif

using Scene = std::vector<Box> (*)(int);

template <class World>
World& Settled(Scene scene, int size) {
    static std::map<std::pair<Scene, int>, std::unique_ptr<World>> settled;
    std::unique_ptr<World>& world = settled[{scene, size}];
    if (!world) {
        world = std::make_unique<World>(scene(size));
        for (int i = 0; i < kSettle; ++i) world->Step();
    }
    return *world;
}

template <class World>
void Run(benchmark::State& state, Scene scene) {
    const int size = static_cast<int>(state.range(0));
    World& world = Settled<World>(scene, size);
    for (auto _ : state) world.Step();
    const auto bodies = static_cast<int64_t>(scene(size).size() - 1);
    state.counters["bodies"] = static_cast<double>(bodies);
    state.counters["points"] = world.contactPoints();
    state.SetComplexityN(bodies + 1);
}

void OursBoxGrid(benchmark::State& state) {
    Run<OurWorld>(state, BoxGrid);
}
void OursWalls(benchmark::State& state) {
    Run<OurWorld>(state, Walls);
}
BENCHMARK(OursBoxGrid)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(OursWalls)->Arg(4)->Arg(40)->Unit(benchmark::kMicrosecond)->Complexity();

#if SWELL_HAVE_BULLET
void BulletBoxGrid(benchmark::State& state) {
    Run<BulletWorld>(state, BoxGrid);
}
void BulletWalls(benchmark::State& state) {
    Run<BulletWorld>(state, Walls);
}
BENCHMARK(BulletBoxGrid)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(BulletWalls)->Arg(4)->Arg(40)->Unit(benchmark::kMicrosecond)->Complexity();
#endif

void StaticsAndTriggers(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const int columns = static_cast<int>(std::sqrt(static_cast<float>(count / 2))) + 1;
    engine::Runtime runtime;
    runtime.scenes().Add("bench", [&](engine::Runtime& rt, engine::Scene&) {
        for (int i = 0; i < count / 2; ++i) {
            const glm::vec3 at = Cell(i, columns, 3.0f);
            engine::GameObject* prop = rt.CreateGameObject("prop");
            prop->transform()->SetPosition(at + glm::vec3(0, 0.5f, 0));
            prop->AddComponent<engine::BoxCollider>();
            engine::GameObject* food = rt.CreateGameObject("food");
            food->transform()->SetPosition(at + glm::vec3(0.8f, 0.5f, 0));
            food->AddComponent<engine::SphereCollider>()->isTrigger = true;
        }
    });
    runtime.LoadSceneNow("bench");
    for (auto _ : state) runtime.physics().Step(kStep);
    state.counters["colliders"] = runtime.physics().colliderCount();
    state.counters["contacts"] = runtime.physics().triggerContactCount();
    state.SetComplexityN(count);
}
BENCHMARK(StaticsAndTriggers)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
