// The cost of one frame of a running level crowded with people and walls: the real prefabs of the
// creature, the pedestrians and the walls, stepped headless at 60 frames per second while the
// creature runs, swallows people and bursts through walls. The crowd keeps one density (seven
// lanes, a row every 1.2 units, a wall per 20 people), so a bigger crowd is a longer road and a
// linear frame costs the same per person at every size.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/Observer.h"
#include "engine/Clock.h"
#include "engine/Runtime.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/Instantiate.h"
#include "engine/spline/SplinePath.h"
#include "game/register/Register.h"
#include "gameplay/inflation/Food.h"
#include "support/SourceTree.h"

namespace {

const std::filesystem::path kAssets = test_support::AssetsDir();
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kSide = 3.2f;
constexpr int kLanes = 7;
constexpr float kRowStep = 1.2f;
constexpr float kStart = 12;
constexpr float kRunOut = 400;  // road past the crowd, so the run never reaches the finish

void BuildCrowd(engine::Runtime& runtime, engine::AssetDatabase& assets, int people, int walls) {
    runtime.scenes().Add("Crowd", [&assets, people, walls](engine::Runtime& rt, engine::Scene& scene) {
        assets.BuildScene("Level3", rt, scene);
        const float crowd = kRowStep * static_cast<float>((people + kLanes - 1) / kLanes);
        const float length = kStart + crowd + kRunOut;
        scene.Find("Path")->GetComponent<engine::SplinePath>()->points = {
            {0, 0, 0}, {0, 0, length / 2}, {0, 0, length}};
        auto person = assets.LoadPrefab("gameplay/Pedestrian");
        for (int i = 0; i < people; ++i) {
            engine::GameObject* copy = engine::Instantiate(*person);
            const float lane = static_cast<float>(i % kLanes) - (kLanes - 1) / 2.0f;
            copy->transform()->SetPosition({lane * kSide / ((kLanes - 1) / 2.0f), 0,
                                            kStart + kRowStep * static_cast<float>(i / kLanes)});
        }
        auto wall = assets.LoadPrefab("gameplay/Wall");
        for (int i = 0; i < walls; ++i) {
            engine::GameObject* copy = engine::Instantiate(*wall);
            const float side = i % 2 == 0 ? 1.6f : -1.6f;
            copy->transform()->SetPosition(
                {side, 0, kStart + 18 + (crowd - 18) * static_cast<float>(i) / static_cast<float>(walls)});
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
    state.counters["standing"] = static_cast<double>(runtime.FindObjectsOfType<Food>().size());
    state.counters["people"] = people;
    state.counters["walls"] = walls;
    state.counters["us_per_person"] = benchmark::Counter(
        static_cast<double>(people) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}

}  // namespace

BENCHMARK(GameplayFrame)
    ->Arg(250)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(8000)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(300)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
