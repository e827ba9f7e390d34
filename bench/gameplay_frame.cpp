// The cost of one frame of a running level crowded with people and walls: the real prefabs of the
// creature, the pedestrians and the walls, stepped headless at 60 frames per second while the
// creature runs, swallows people and bursts through walls.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/Observer.h"
#include "engine/Clock.h"
#include "engine/Runtime.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/Instantiate.h"
#include "engine/spline/SplinePath.h"
#include "game/register/Register.h"
#include "support/SourceTree.h"

namespace {

const std::filesystem::path kAssets = testing_support::AssetsDir();
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kLength = 1200;  // long enough that the run never reaches the finish
constexpr float kSide = 3.2f;

void BuildCrowd(engine::Runtime& runtime, engine::AssetDatabase& assets, int people, int walls) {
    runtime.scenes().Add("Crowd", [&assets, people, walls](engine::Runtime& rt, engine::Scene& scene) {
        assets.BuildScene("Level3", rt, scene);
        scene.Find("Path")->GetComponent<engine::SplinePath>()->points = {
            {0, 0, 0}, {0, 0, kLength / 2}, {0, 0, kLength}};
        auto person = assets.LoadPrefab("gameplay/Pedestrian");
        for (int i = 0; i < people; ++i) {
            engine::GameObject* copy = engine::Instantiate(*person);
            const float lane = static_cast<float>(i % 7) - 3.0f;
            copy->transform()->SetPosition(
                {lane * kSide / 3, 0, 12 + (kLength - 40) * static_cast<float>(i) / people});
        }
        auto wall = assets.LoadPrefab("gameplay/Wall");
        for (int i = 0; i < walls; ++i) {
            engine::GameObject* copy = engine::Instantiate(*wall);
            const float side = i % 2 == 0 ? 1.6f : -1.6f;
            copy->transform()->SetPosition({side, 0, 30 + (kLength - 60) * static_cast<float>(i) / walls});
        }
    });
    runtime.LoadSceneNow("Crowd");
}

void GameplayFrame(benchmark::State& state) {
    const int people = static_cast<int>(state.range(0));
    const int walls = people / 20;
    game::RegisterGameTypes();
    engine::CaptureLog quiet;
    engine::ManualClock clock;
    engine::Runtime runtime({std::nullopt, &clock, 1});
    engine::AssetDatabase assets(kAssets);
    BuildCrowd(runtime, assets, people, walls);
    runtime.Step(kFrame);
    Templates::Observer::Instance().OnStartGame.Raise();
    for (int i = 0; i < 60; ++i) runtime.Step(kFrame);  // under way
    for (auto _ : state) {
        clock.Advance(16);
        runtime.Step(kFrame);
    }
    state.counters["people"] = people;
    state.counters["walls"] = walls;
}

}  // namespace

BENCHMARK(GameplayFrame)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(600)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
