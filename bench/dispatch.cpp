// The runtime's hook dispatch against its floor: one Runtime::Step over N entities, each a behaviour
// with FixedUpdate, Update and LateUpdate (one fixed step per frame), against a raw loop of the same
// three virtual calls over the same objects. "Crowded" entities also carry what a real scene object
// carries: two behaviours without frame hooks and an inactive child with a hooked behaviour; they
// should cost no more than plain ones. Per-entity cost is time / N.
//
// Both loops walk the very same objects: each set of entities is built once for the whole run, so
// a repetition's heap layout does not depend on which benchmarks happened to run and free before it.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/Runtime.h"

namespace {

struct Ticker : engine::Behaviour {
    long ticks = 0;
    void FixedUpdate() override { ++ticks; }
    void Update() override { ++ticks; }
    void LateUpdate() override { ++ticks; }
};

struct Quiet : engine::Behaviour {
    void Awake() override {}
};

constexpr float kFrame = 0.02f;  // the fixed step: one fixed step per frame
// Many short repetitions, interleaved: the figures compare within a few percent, and a median of
// many shows that through a shared host's bursts where one of few does not.
constexpr int kRepetitions = 15;

struct Entities {
    engine::CaptureLog quiet;
    engine::Runtime runtime;
    std::vector<engine::Behaviour*> tickers;

    Entities(int count, bool crowded) {
        runtime.scenes().Add("Entities", [this, count, crowded](engine::Runtime& rt, engine::Scene&) {
            for (int i = 0; i < count; ++i) {
                engine::GameObject* o = rt.CreateGameObject("entity");
                tickers.push_back(o->AddComponent<Ticker>());
                if (!crowded) continue;
                o->AddComponent<Quiet>();
                o->AddComponent<Quiet>();
                engine::GameObject* variant = rt.CreateGameObject("variant", o);
                variant->SetActive(false);
                variant->AddComponent<Ticker>();
            }
        });
        runtime.LoadSceneNow("Entities");
        runtime.Step(kFrame);  // started
    }
};

struct Built {
    int count;
    bool crowded;
    std::unique_ptr<Entities> entities;
};
// In the order built: runtimes go in the reverse order, each handing "current" back to the one before.
std::vector<Built> built;

Entities& EntitiesOf(int count, bool crowded) {
    for (Built& b : built)
        if (b.count == count && b.crowded == crowded) return *b.entities;
    built.push_back({count, crowded, std::make_unique<Entities>(count, crowded)});
    return *built.back().entities;
}

void RuntimeStep(benchmark::State& state) {
    Entities& entities = EntitiesOf(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) entities.runtime.Step(kFrame);
    state.counters["entities"] = static_cast<double>(state.range(0));
}

void RawVirtualLoop(benchmark::State& state) {
    Entities& entities = EntitiesOf(static_cast<int>(state.range(0)), false);
    for (auto _ : state) {
        for (engine::Behaviour* b : entities.tickers) b->FixedUpdate();
        for (engine::Behaviour* b : entities.tickers) b->Update();
        for (engine::Behaviour* b : entities.tickers) b->LateUpdate();
        benchmark::ClobberMemory();
    }
    state.counters["entities"] = static_cast<double>(state.range(0));
}

}  // namespace

BENCHMARK(RuntimeStep)
    ->ArgNames({"entities", "crowded"})
    ->Args({1000, 0})
    ->Args({10000, 0})
    ->Args({100000, 0})
    ->Args({10000, 1})
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(0.2)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(RawVirtualLoop)
    ->ArgNames({"entities"})
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(0.2)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    while (!built.empty()) built.pop_back();
    benchmark::Shutdown();
    return 0;
}
