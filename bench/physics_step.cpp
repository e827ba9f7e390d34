// Cost of one physics step as the number of colliders grows. The level's kind of load: static
// props and trigger volumes standing about, and a field of awake boxes resting on the ground
// (sleeping switched off, so every step solves their contacts).
#include <benchmark/benchmark.h>

#include <cmath>
#include <limits>

#include "engine/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

struct Scene {
    engine::Runtime runtime;

    template <class Build>
    explicit Scene(Build build) {
        runtime.scenes().Add("bench", [build](engine::Runtime& rt, engine::Scene&) { build(rt); });
        runtime.LoadSceneNow("bench");
    }
};

engine::GameObject* Place(engine::Runtime& rt, const char* name, glm::vec3 at) {
    engine::GameObject* o = rt.CreateGameObject(name);
    o->transform()->SetPosition(at);
    return o;
}

void Ground(engine::Runtime& rt, float extent) {
    auto* box = Place(rt, "ground", {0, -0.5f, 0})->AddComponent<engine::BoxCollider>();
    box->size = {extent, 1, extent};
}

// Grid places with constant density, so a bigger count covers a bigger area.
glm::vec3 Cell(int i, int columns, float spacing) {
    return {static_cast<float>(i % columns) * spacing, 0, static_cast<float>(i / columns) * spacing};
}

void StaticsAndTriggers(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const int columns = static_cast<int>(std::sqrt(static_cast<float>(count / 2))) + 1;
    Scene scene([&](engine::Runtime& rt) {
        for (int i = 0; i < count / 2; ++i) {
            const glm::vec3 at = Cell(i, columns, 3.0f);
            Place(rt, "prop", at + glm::vec3(0, 0.5f, 0))->AddComponent<engine::BoxCollider>();
            auto* food =
                Place(rt, "food", at + glm::vec3(0.8f, 0.5f, 0))->AddComponent<engine::SphereCollider>();
            food->isTrigger = true;
        }
    });
    for (auto _ : state) scene.runtime.physics().Step(0.02f);
    state.counters["colliders"] = scene.runtime.physics().colliderCount();
    state.counters["contacts"] = scene.runtime.physics().triggerContactCount();
    state.SetComplexityN(count);
}

void AwakeBoxes(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const int columns = static_cast<int>(std::sqrt(static_cast<float>(count))) + 1;
    Scene scene([&](engine::Runtime& rt) {
        Ground(rt, 4.0f * static_cast<float>(columns) + 10.0f);
        for (int i = 1; i < count; ++i) {
            engine::GameObject* o = Place(rt, "piece", Cell(i, columns, 1.2f) + glm::vec3(0, 0.5f, 0));
            o->AddComponent<engine::BoxCollider>();
            o->AddComponent<engine::Rigidbody>();
        }
    });
    scene.runtime.physics().settings.sleepDelay = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 50; ++i) scene.runtime.physics().Step(0.02f);  // settled on the ground
    for (auto _ : state) scene.runtime.physics().Step(0.02f);
    state.counters["colliders"] = scene.runtime.physics().colliderCount();
    state.SetComplexityN(count);
}

BENCHMARK(StaticsAndTriggers)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(AwakeBoxes)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
