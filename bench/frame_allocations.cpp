// Heap allocations inside Runtime::Step in the steady part of every level of the list: the bot
// plays each level from a fresh install, and frames 300 to 600 of each level are counted (the
// bot's own work between frames is not). With SWELL_ALLOCATION_TRACE=1 each counted allocation
// prints its call stack on standard error.
#include <benchmark/benchmark.h>
#include <execinfo.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "core/LevelsQueue.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "game/Session.h"
#include "game/autoplay/Autoplay.h"
#include "support/SourceTree.h"
#include "tests/support/AllocationCount.h"

namespace {

using testing_support::AllocationCount;

constexpr long kFirstFrame = 300, kEndFrame = 600;

struct LevelCount {
    long frames = 0;
    long allocations = 0;
};

void PrintStack(std::size_t size) {
    void* frames[24];
    const int depth = backtrace(frames, 24);
    const std::string head = "allocation of " + std::to_string(size) + " bytes:\n";
    (void)!write(STDERR_FILENO, head.data(), head.size());
    backtrace_symbols_fd(frames, depth, STDERR_FILENO);
}

// The steady frames of every level the bot plays, counted by scene.
std::map<std::string, LevelCount> CountLevels() {
    engine::CaptureLog quiet;
    engine::ManualClock clock;
    game::SessionOptions options;
    options.assetsDir = testing_support::AssetsDir();
    options.clock = &clock;
    game::Session session(options);
    session.Start();
    engine::Runtime& runtime = session.runtime();

    std::map<std::string, LevelCount> counts;
    std::string scene;
    long frame = 0, madeBefore = 0;
    bool inWindow = false;
    game::AutoplayOptions play;
    play.levels =
        static_cast<int>(session.assets().Load<Templates::LevelsQueue>("LevelsQueue")->levels.size());
    play.beforeFrame = [&] {
        const std::string now = runtime.activeScene() ? runtime.activeScene()->name() : "";
        if (now != scene) scene = now, frame = 0;
        inWindow = frame >= kFirstFrame && frame < kEndFrame;
        madeBefore = AllocationCount::made;
        if (inWindow) AllocationCount::Open();
    };
    play.afterFrame = [&] {
        AllocationCount::Close();
        if (inWindow) {
            LevelCount& count = counts[scene];
            ++count.frames;
            count.allocations += AllocationCount::made - madeBefore;
        }
        ++frame;
        return true;
    };
    if (std::getenv("SWELL_ALLOCATION_TRACE")) AllocationCount::onCounted = PrintStack;
    std::ostringstream out;
    game::PlayLevels(runtime, play, out);
    AllocationCount::onCounted = nullptr;
    return counts;
}

void SteadyFrameAllocations(benchmark::State& state) {
    std::map<std::string, LevelCount> counts;
    for (auto _ : state) counts = CountLevels();
    double worst = 0;
    for (const auto& [scene, count] : counts) {
        const double perFrame = count.frames ? static_cast<double>(count.allocations) / count.frames : 0;
        state.counters[scene] = perFrame;
        worst = std::max(worst, perFrame);
    }
    state.counters["worst"] = worst;
}

}  // namespace

BENCHMARK(SteadyFrameAllocations)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
