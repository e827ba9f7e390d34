// The runtime's hook dispatch against its floor: one Runtime::Step over N entities, each a behaviour
// with FixedUpdate, Update and LateUpdate (one fixed step per frame), against a raw loop of the same
// three virtual calls over the same objects. "Crowded" entities also carry what a real scene object
// carries: two behaviours without frame hooks and an inactive child with a hooked behaviour; they
// should cost no more than plain ones. Per-entity cost is time / N.
#include <benchmark/benchmark.h>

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

void RuntimeStep(benchmark::State& state) {
    Entities entities(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) entities.runtime.Step(kFrame);
    state.counters["entities"] = static_cast<double>(state.range(0));
}

void RawVirtualLoop(benchmark::State& state) {
    Entities entities(static_cast<int>(state.range(0)), false);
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
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(RawVirtualLoop)
    ->ArgNames({"entities"})
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
