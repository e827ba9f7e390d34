// Our tweens against tweeny (Debian's libtweeny-dev), side by side: N live value tweens of one
// float each with the same ease, advanced by 1,000 frames of 16 ms, each writing its value where
// the game would read it; and the heap allocations it takes to start one tween, counted for a
// batch started after an earlier batch of the same size has ended (what a game in its stride pays).
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Runtime.h"
#include "engine/tween/Tween.h"
#include "support/AllocationCount.h"
#if SWELL_HAVE_TWEENY
#include <tweeny/tweeny.h>
#endif

namespace {

constexpr int kSteps = 1000;
constexpr float kStep = 0.016f;
constexpr float kDuration = 20.0f;  // longer than the steps: every tween stays live

// Allocations per tween for a batch of `count` started by `start`, after a batch that has ended.
template <class Start, class End>
double AllocationsPerTween(int count, Start start, End end) {
    start(count);
    end();
    const std::size_t before = test_support::AllocationCount();
    start(count);
    const std::size_t made = test_support::AllocationCount() - before;
    end();
    return static_cast<double>(made) / count;
}

void OurTweens(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Runtime runtime;
    std::vector<float> values(static_cast<std::size_t>(count));
    auto start = [&](int n) {
        for (int i = 0; i < n; ++i)
            engine::tween::Value(0.0f, 1.0f, kDuration, [&values, i](float v) {
                values[i] = v;
            }).SetEase(engine::tween::Ease::OutQuad);
    };
    auto end = [&] { runtime.tweens().Update(2 * kDuration); };
    const double allocations = AllocationsPerTween(count, start, end);
    for (auto _ : state) {
        state.PauseTiming();
        start(count);
        state.ResumeTiming();
        for (int s = 0; s < kSteps; ++s) runtime.tweens().Update(kStep);
        benchmark::DoNotOptimize(values.data());
        state.PauseTiming();
        end();
        state.ResumeTiming();
    }
    state.counters["allocations_per_tween"] = allocations;
}
BENCHMARK(OurTweens)->Arg(10000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

#if SWELL_HAVE_TWEENY
void Tweeny(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    using FloatTween = tweeny::tween<float>;
    std::vector<FloatTween> tweens;
    std::vector<float> values(static_cast<std::size_t>(count));
    auto start = [&](int n) {
        tweens.clear();
        tweens.reserve(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
            tweens.push_back(tweeny::from(0.0f)
                                 .to(1.0f)
                                 .during(static_cast<int>(kDuration * 1000))
                                 .via(tweeny::easing::quadraticOut));
    };
    auto end = [&] { tweens.clear(); };
    const double allocations = AllocationsPerTween(count, start, end);
    const auto step = static_cast<int32_t>(kStep * 1000);
    for (auto _ : state) {
        state.PauseTiming();
        start(count);
        state.ResumeTiming();
        for (int s = 0; s < kSteps; ++s)
            for (std::size_t i = 0; i < tweens.size(); ++i) values[i] = tweens[i].step(step);
        benchmark::DoNotOptimize(values.data());
    }
    state.counters["allocations_per_tween"] = allocations;
}
BENCHMARK(Tweeny)->Arg(10000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
#endif

}  // namespace

BENCHMARK_MAIN();
