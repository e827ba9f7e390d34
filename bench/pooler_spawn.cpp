// The object pooler on the shipped pool assets (assets/data/pools):
//   reuse: spawn an idle object and return it again, the path a pool exists for
//   return_n: return N handed-out objects to one pool; a return's cost does not grow with the
//             number already idle
//   fresh: spawn from an empty pool, which copies the template (the cost reuse avoids)
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "engine/Runtime.h"
#include "engine/serialize/AssetDatabase.h"
#include "game/register/Register.h"
#include "pooling/ObjectPooler.h"
#include "support/SourceTree.h"

namespace {

using test_support::AssetsDir;

struct PoolerScene {
    PoolerScene() : assets(AssetsDir(), game::RegisterGameTypes()) {
        runtime.scenes().Add("Pooler", [this](engine::Runtime& rt, engine::Scene&) {
            auto* made = rt.CreateGameObject("ObjectPooler")->AddComponent<ObjectPooler>();
            made->pools = {assets.Load<Pool>("pools/1")};
        });
        runtime.LoadSceneNow("Pooler");
        runtime.Step(0);
        pooler = &ObjectPooler::Instance();
        pooler->pools[0]->autoReturn = false;  // the benchmark returns objects itself
    }
    engine::AssetDatabase assets;
    engine::Runtime runtime;
    ObjectPooler* pooler = nullptr;
};

void Reuse(benchmark::State& state) {
    PoolerScene scene;
    scene.pooler->ReturnObject(scene.pooler->SpawnObject("1"), "1");
    for (auto _ : state) {
        engine::GameObject* object = scene.pooler->SpawnObject("1");
        scene.pooler->ReturnObject(object, "1");
        benchmark::DoNotOptimize(object);
    }
}
BENCHMARK(Reuse);

void ReturnN(benchmark::State& state) {
    PoolerScene scene;
    std::vector<engine::GameObject*> out;
    for (int i = 0; i < state.range(0); ++i) out.push_back(scene.pooler->SpawnObject("1"));
    for (auto _ : state) {
        for (engine::GameObject* object : out) scene.pooler->ReturnObject(object, "1");
        state.PauseTiming();
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = scene.pooler->SpawnObject("1");
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ReturnN)->Arg(10)->Arg(100)->Arg(1000);

void Fresh(benchmark::State& state) {
    PoolerScene scene;
    std::vector<engine::GameObject*> made;
    for (auto _ : state) made.push_back(scene.pooler->SpawnObject("1"));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Fresh)->Iterations(2000);

}  // namespace

BENCHMARK_MAIN();
