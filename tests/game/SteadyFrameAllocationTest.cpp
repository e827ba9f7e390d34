// A level in its stride allocates nothing: the bot plays every level of the list headless, and its
// frames 300 to 600 make no heap allocation inside Runtime::Step. The one thing let through is a
// container growing past its high-water mark (the creature swallowing one more person than it ever
// held), which doubles and so comes a handful of times in a level, never frame after frame.
// What allocated: heaptrack build/bench/frame_allocations.
#include <gtest/gtest.h>

#include "support/SteadyFrameAllocations.h"

namespace {

constexpr long kFirstFrame = 300, kEndFrame = 600;
constexpr long kGrowthsAllowed = 5;  // frames of the 300 in which a container may grow

TEST(SteadyFrameAllocationTest, NoLevelAllocatesInItsSteadyFrames) {
    const auto played = test_support::CountSteadyFrameAllocations(kFirstFrame, kEndFrame);
    EXPECT_EQ(played.counts.size(), played.levels) << "every level lasts past its 600th frame";
    for (const auto& [scene, count] : played.counts) {
        EXPECT_EQ(count.frames, kEndFrame - kFirstFrame) << scene;
        EXPECT_LE(count.framesThatAllocated, kGrowthsAllowed)
            << scene << ": " << count.allocations << " allocations in " << count.framesThatAllocated
            << " frames";
    }
}

}  // namespace
