#pragma once
// Heap allocations inside Runtime::Step in the steady frames of played levels: the bot plays, and
// only the frames it steps in the window of each level are counted (not the bot's own work between
// them). The program compiles tests/support/AllocationCount.cpp.
#include <cstddef>
#include <map>
#include <sstream>
#include <string>

#include "game/Session.h"
#include "game/autoplay/Autoplay.h"
#include "support/AllocationCount.h"

namespace testing_support {

struct LevelAllocations {
    long frames = 0;
    long allocations = 0;
    double perFrame() const {
        return frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
    }
};

// Plays `levels` levels from the scene the session has open and counts frames [first, end) of
// each, by scene name.
inline std::map<std::string, LevelAllocations> CountSteadyFrameAllocations(game::Session& session, int levels,
                                                                           long first, long end) {
    engine::Runtime& runtime = session.runtime();
    std::map<std::string, LevelAllocations> counts;
    std::string scene;
    long frame = 0;
    std::size_t before = 0;
    bool inWindow = false;
    game::AutoplayOptions play;
    play.levels = levels;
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
        }
        ++frame;
        return true;
    };
    std::ostringstream out;
    game::PlayLevels(runtime, play, out);
    return counts;
}

}  // namespace testing_support
