// Heap allocations inside Runtime::Step in the steady part of every level of the list: the bot
// plays each level from a fresh install, and frames 300 to 600 of each level are counted (the
// bot's own work between frames is not). Where they come from: heaptrack build/bench/frame_allocations.
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "support/SteadyFrameAllocations.h"

namespace {

void SteadyFrameAllocations(benchmark::State& state) {
    std::map<std::string, test_support::LevelAllocations> counts;
    for (auto _ : state) counts = test_support::CountSteadyFrameAllocations(300, 600).counts;
    double worst = 0;
    for (const auto& [scene, count] : counts) {
        state.counters[scene] = count.perFrame();
        worst = std::max(worst, count.perFrame());
    }
    state.counters["worst"] = worst;
}

}  // namespace

BENCHMARK(SteadyFrameAllocations)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
