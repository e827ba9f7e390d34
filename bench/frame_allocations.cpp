// Heap allocations inside Runtime::Step in the steady part of every level of the list: the bot
// plays each level from a fresh install, and frames 300 to 600 of each level are counted (the
// bot's own work between frames is not). Where they come from: heaptrack build/bench/frame_allocations.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <string>

#include "core/LevelsQueue.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "game/Session.h"
#include "support/SourceTree.h"
#include "support/SteadyFrameAllocations.h"

namespace {

void SteadyFrameAllocations(benchmark::State& state) {
    std::map<std::string, testing_support::LevelAllocations> counts;
    for (auto _ : state) {
        engine::CaptureLog quiet;
        engine::ManualClock clock;
        game::SessionOptions options;
        options.assetsDir = testing_support::AssetsDir();
        options.clock = &clock;
        game::Session session(options);
        session.Start();
        const auto levels = session.assets().Load<Templates::LevelsQueue>("LevelsQueue")->levels.size();
        counts = testing_support::CountSteadyFrameAllocations(session, static_cast<int>(levels), 300, 600);
    }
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
