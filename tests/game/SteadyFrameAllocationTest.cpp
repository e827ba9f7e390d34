// A level in its stride allocates nothing: the bot plays every level of the list headless, and its
// frames 300 to 600 make no heap allocation inside Runtime::Step. What a run can come to hold is
// made at its start (the people walls release, room for the swallowed pile under the mouth, the
// physics step's lists in proportion to the colliders, particles), so not one frame allocates.
// What allocated: heaptrack build/bench/frame_allocations.
#include <gtest/gtest.h>

#include "support/SteadyFrameAllocations.h"

namespace {

constexpr long kFirstFrame = 300, kEndFrame = 600;

TEST(SteadyFrameAllocationTest, NoLevelAllocatesInItsSteadyFrames) {
    const auto played = test_support::CountSteadyFrameAllocations(kFirstFrame, kEndFrame);
    EXPECT_EQ(played.counts.size(), played.levels) << "every level lasts past its 600th frame";
    for (const auto& [scene, count] : played.counts) {
        EXPECT_EQ(count.frames, kEndFrame - kFirstFrame) << scene;
        EXPECT_EQ(count.allocations, 0) << scene << ": " << count.allocations << " allocations in "
                                        << count.framesThatAllocated << " frames";
    }
}

}  // namespace
