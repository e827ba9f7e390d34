/*
 * Checks how the runtime resumes coroutines written as engine::Routine: in which frame a wait
 * ends, how one routine awaits another and what ends a routine early. The routines here write
 * marks with the current frame number into the fixture, and the tests start them on runner, step
 * frames and read the marks. A frame lasts 1/60 s, which turns waits in seconds into frame counts.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"

using namespace test_support;

namespace {

// Adds nothing to Behaviour: it is there to own the coroutines, which end with it.
struct Runner : engine::Behaviour {};

struct Routines : ::testing::Test, EngineFixture {
    Runner* runner = nullptr;
    std::vector<std::pair<std::string, long>> marks;  // what happened in which frame
    void SetUp() override {
        LoadScene("A", [&](engine::Runtime& rt) {
            runner = rt.CreateGameObject("runner")->AddComponent<Runner>();
        });
    }
    void Mark(const std::string& what) { marks.emplace_back(what, runtime.time().frameCount()); }
};

// The coroutine keeps the reference and not a copy, so the fixture must still exist whenever the
// routine is resumed.
engine::Routine Waits(Routines& t) {
    t.Mark("begin");
    co_await engine::NextFrame{};
    t.Mark("next");
    co_await engine::WaitForSeconds{0};
    t.Mark("zero");
    co_await engine::WaitForSeconds{0.5f};
    t.Mark("half");
    co_await engine::WaitForEndOfFrame{};
    t.Mark("eof");
}

TEST_F(Routines, EachWaitEndsInALaterFrameExceptTheEndOfFrame) {
    runner->StartCoroutine(Waits(*this));
    // StartCoroutine runs the body at once up to its first wait, so begin is marked in frame 0.
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0], std::make_pair(std::string("begin"), 0L));
    Frames(1);
    EXPECT_EQ(marks[1], std::make_pair(std::string("next"), 1L));
    EXPECT_EQ(marks.size(), 2u);
    Frames(1);
    EXPECT_EQ(marks[2], std::make_pair(std::string("zero"), 2L));
    Frames(29);  // 0.4833 s after the wait began
    EXPECT_EQ(marks.size(), 3u);
    // The wait began in frame 2 and 30 / 60 = 0.5, so it ends in frame 32. The end-of-frame wait
    // after it finishes in that same frame.
    Frames(1);
    ASSERT_EQ(marks.size(), 5u);
    EXPECT_EQ(marks[3].second, 32L);
    EXPECT_EQ(marks[4], std::make_pair(std::string("eof"), 32L));
}

engine::Routine Child(Routines& t) {
    co_await engine::NextFrame{};
    t.Mark("child");
}

engine::Routine Parent(Routines& t) {
    co_await Child(t);
    t.Mark("parent");
}

TEST_F(Routines, AwaitingAnotherRoutineResumesWhenItEnds) {
    runner->StartCoroutine(Parent(*this));
    Frames(1);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].first, "child");
    // The parent goes on in the very frame in which its child ended, without losing one.
    EXPECT_EQ(marks[1], std::make_pair(std::string("parent"), 1L));
}

engine::Routine Forever(Routines& t) {
    for (;;) {
        co_await engine::WaitForSeconds{0.1f};
        t.Mark("tick");
    }
}

engine::Routine Nested(Routines& t, int depth) {
    if (depth == 0) {
        co_await engine::NextFrame{};
        t.Mark("deepest");
        co_return;
    }
    co_await Nested(t, depth - 1);
    // Depth 1 is the first level reached on the way back, so this mark does not prove that the
    // outer ones finished; the count of 0 in the test does.
    if (depth == 1) t.Mark("unwound");
}

// Going into and out of a child must not nest call frames: the resumes take turns in one loop,
// so deep chains run on a browser's small stack without tail calls.
TEST_F(Routines, AChainOfAwaitedRoutinesRunsInOneResumeLoopHoweverDeep) {
    runner->StartCoroutine(Nested(*this, 200000));
    Frames(1);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0], std::make_pair(std::string("deepest"), 1L));
    EXPECT_EQ(marks[1], std::make_pair(std::string("unwound"), 1L));
    EXPECT_EQ(runtime.routines().Count(), 0u);
}

TEST_F(Routines, StopWhenTheOwnerIsDeactivatedOrDestroyed) {
    runner->StartCoroutine(Forever(*this));
    Frames(12);
    auto ticks = marks.size();
    EXPECT_GE(ticks, 1u);
    runner->gameObject()->SetActive(false);
    Frames(30);
    EXPECT_EQ(marks.size(), ticks);
    runner->gameObject()->SetActive(true);
    Frames(30);
    EXPECT_EQ(marks.size(), ticks);  // reactivating does not bring it back
    runner->StartCoroutine(Forever(*this));
    // Destruction waits for the end of the frame, but one frame is shorter than the 0.1 s wait, so
    // the new routine never ticks.
    runtime.Destroy(runner->gameObject());
    Frames(30);
    EXPECT_EQ(marks.size(), ticks);
    EXPECT_EQ(runtime.routines().Count(), 0u);
}

engine::Routine Realtime(Routines& t) {
    co_await engine::WaitForSecondsRealtime{0.25f};
    t.Mark("real");
}

TEST_F(Routines, RealTimeRunsWhileGameTimeStandsStill) {
    runtime.time().SetTimeScale(0);
    runner->StartCoroutine(Waits(*this));
    runner->StartCoroutine(Realtime(*this));
    // 20 frames are 0.33 s of real time, past the 0.25 s wait. The wait of 0 s ends even with game
    // time stopped, but the one of 0.5 s does not, so half is missing.
    Frames(20);
    std::vector<std::string> what;
    for (auto& m : marks) what.push_back(m.first);
    EXPECT_EQ(what, (std::vector<std::string>{"begin", "next", "zero", "real"}));
}

engine::Routine Throws(Routines& t) {
    co_await engine::NextFrame{};
    t.Mark("before");
    throw engine::GameError("routine failed");
}

TEST_F(Routines, AnErrorEndsTheRoutineAndIsLogged) {
    runner->StartCoroutine(Throws(*this));
    Frames(3);
    EXPECT_TRUE(log.Contains("routine failed"));
    EXPECT_EQ(runtime.routines().Count(), 0u);
}

}  // namespace
