#pragma once
// Heap allocations inside Runtime::Step in the steady frames of played levels: the bot plays, and
// only the frames it steps in the window of each level are counted (not the bot's own work between
// them). The program compiles tests/support/AllocationCount.cpp.
#include <cstddef>
#include <map>
#include <sstream>
#include <string>

#include "core/LevelsQueue.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "game/Session.h"
#include "game/autoplay/Autoplay.h"
#include "support/AllocationCount.h"
#include "support/SourceTree.h"

namespace test_support {

struct LevelAllocations {
    long frames = 0;
    long allocations = 0;
    long framesThatAllocated = 0;
    double perFrame() const {
        return frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
    }
};

struct SteadyFrames {
    std::size_t levels = 0;                          // in the level list, all played
    std::map<std::string, LevelAllocations> counts;  // by scene, those that reached the window
};

// Plays every level of the list from a fresh install and counts frames [first, end) of each.
inline SteadyFrames CountSteadyFrameAllocations(long first, long end) {
    engine::CaptureLog quiet;
    engine::ManualClock clock;
    game::SessionOptions options;
    options.assetsDir = AssetsDir();
    options.clock = &clock;
    game::Session session(options);
    session.Start();
    engine::Runtime& runtime = session.runtime();
    SteadyFrames result;
    std::map<std::string, LevelAllocations>& counts = result.counts;
    std::string scene;
    long frame = 0;
    std::size_t before = 0;
    bool inWindow = false;
    game::autoplay::AutoplayOptions play;
    result.levels = session.assets().Load<Templates::LevelsQueue>("LevelsQueue")->levels.size();
    play.levels = static_cast<int>(result.levels);
    play.beforeFrame = [&] {
        const std::string now = runtime.activeScene() ? runtime.activeScene()->name() : "";
        if (now != scene) scene = now, frame = 0;
        inWindow = frame >= first && frame < end;
        before = AllocationCount();
    };
    play.afterFrame = [&] {
        const std::size_t made = AllocationCount() - before;
        if (inWindow) {
            LevelAllocations& count = counts[scene];
            ++count.frames;
            count.allocations += static_cast<long>(made);
            if (made > 0) ++count.framesThatAllocated;
        }
        ++frame;
        return true;
    };
    std::ostringstream out;
    game::autoplay::PlayLevels(runtime, play, out);
    return result;
}

}  // namespace test_support
