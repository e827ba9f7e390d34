// Loading scenes from their files: the time of one load and the objects built per millisecond.
//   warm: files already parsed (every load after the first in a run)
//   cold: a fresh asset database, so the files are read and parsed too
//   crowd: a generated scene of N prefab instances, to see how the cost grows
// Each load includes unloading the previous copy of the scene and the new objects' Awake/OnEnable.
// The counter "kobjects" is in thousands per second, which is objects per millisecond.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "engine/Runtime.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/Instantiate.h"
#include "game/SceneList.h"
#include "game/register/Register.h"
#include "support/SourceTree.h"

namespace {

using test_support::AssetsDir;

int CountObjects(const engine::GameObject& object) {
    int count = 1;
    for (auto& child : object.children()) count += CountObjects(*child);
    return count;
}

int CountObjects(const engine::Scene& scene) {
    int count = 0;
    for (auto& root : scene.roots()) count += CountObjects(*root);
    return count;
}

void Report(benchmark::State& state, int objects) {
    state.counters["objects"] = objects;
    // A rate of thousands per second is a count per millisecond.
    state.counters["kobjects"] =
        benchmark::Counter(objects / 1000.0, benchmark::Counter::kIsIterationInvariantRate);
}

struct Game {
    explicit Game(const std::filesystem::path& assetsDir) : assets(assetsDir, game::RegisterGameTypes()) {
        scenes = game::ReadSceneList(assets);
        game::AddScenes(runtime, assets, scenes);
    }
    engine::AssetDatabase assets;
    engine::Runtime runtime;
    std::vector<std::string> scenes;
};

void LoadListedScene(benchmark::State& state) {
    Game game(AssetsDir());
    const auto index = static_cast<std::size_t>(state.range(0));
    if (index >= game.scenes.size()) {
        state.SkipWithError("no such scene in the list");
        return;
    }
    const std::string& name = game.scenes[index];
    state.SetLabel(name);
    game.runtime.LoadSceneNow(name);  // parses the files once
    for (auto _ : state) game.runtime.LoadSceneNow(name);
    Report(state, CountObjects(*game.runtime.activeScene()));
}
BENCHMARK(LoadListedScene)->DenseRange(1, 6)->Unit(benchmark::kMillisecond);

void LoadListedSceneCold(benchmark::State& state) {
    const auto index = static_cast<std::size_t>(state.range(0));
    int objects = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<Game>(AssetsDir());
        if (index >= game->scenes.size()) {
            state.SkipWithError("no such scene in the list");
            return;
        }
        state.SetLabel(game->scenes[index]);
        state.ResumeTiming();
        game->runtime.LoadSceneNow(game->scenes[index]);
        state.PauseTiming();
        objects = CountObjects(*game->runtime.activeScene());
        game.reset();
        state.ResumeTiming();
    }
    Report(state, objects);
}
BENCHMARK(LoadListedSceneCold)->Arg(1)->Arg(6)->Unit(benchmark::kMillisecond);

// N instances of a three-object prefab with a model, a collider and a reference inside it.
void LoadCrowd(benchmark::State& state) {
    const auto root = std::filesystem::temp_directory_path() / "swell-bench-crowd";
    std::filesystem::create_directories(root / "scenes");
    std::filesystem::create_directories(root / "prefabs");
    std::ofstream(root / "prefabs" / "Person.json") << R"({
      "name": "Person",
      "components": [{ "SphereCollider": { "radius": 0.4, "isTrigger": true } }],
      "children": [
        { "name": "Body", "components": [{ "ModelRenderer": { "primitives": [
            { "shape": "Capsule", "colour": [0.9, 0.6, 0.4, 1], "scale": [0.5, 1, 0.5], "part": "body" },
            { "shape": "Sphere", "colour": [0.9, 0.8, 0.7, 1], "position": [0, 1.1, 0], "scale": [0.4, 0.4, 0.4], "part": "head" } ] } }] },
        { "name": "Follow", "components": [{ "SplineFollower": { "spline": null } }] }
      ]
    })";
    const auto count = static_cast<int>(state.range(0));
    {
        std::ofstream scene(root / "scenes" / "Crowd.json");
        scene << "{\"objects\": [";
        for (int i = 0; i < count; ++i)
            scene << (i ? "," : "") << "{\"prefab\": \"Person\", \"position\": [" << (i % 40) << ", 0, "
                  << (i / 40) << "]}";
        scene << "]}";
    }
    engine::AssetDatabase assets(root, game::RegisterGameTypes());
    engine::Runtime runtime;
    runtime.scenes().Add("Crowd",
                         [&](engine::Runtime& rt, engine::Scene& s) { assets.BuildScene("Crowd", rt, s); });
    runtime.LoadSceneNow("Crowd");
    for (auto _ : state) runtime.LoadSceneNow("Crowd");
    Report(state, CountObjects(*runtime.activeScene()));
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}
BENCHMARK(LoadCrowd)->Arg(100)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

// Copies of the pedestrian, as pools and spawners make them: from a template object in the scene
// (range 0) or from its prefab file (range 1). Hooks included; copies are cleared every 500.
void CopyPedestrian(benchmark::State& state) {
    Game game(AssetsDir());
    game.runtime.LoadSceneNow(game.scenes.at(1));
    auto prefab = game.assets.LoadPrefab("gameplay/Pedestrian");
    engine::GameObject* holder = game.runtime.CreateGameObject("Copies");
    engine::GameObject* original = engine::Instantiate(*prefab);
    original->SetActive(false);  // a template waits inactive, its copies start active
    const bool fromFile = state.range(0) == 1;
    state.SetLabel(fromFile ? "from the prefab file" : "from a template object");
    std::vector<engine::GameObject*> copies;
    for (auto _ : state) {
        engine::GameObject* copy = fromFile ? engine::Instantiate(*prefab, holder->transform())
                                            : engine::Instantiate(original, holder->transform());
        if (!fromFile) copy->SetActive(true);
        copies.push_back(copy);
        if (copies.size() == 500) {
            state.PauseTiming();
            for (auto* c : copies) game.runtime.DestroyImmediate(c);
            copies.clear();
            state.ResumeTiming();
        }
    }
    Report(state, CountObjects(*original));
}
BENCHMARK(CopyPedestrian)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
