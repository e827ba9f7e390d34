/*
 * Pins down when DelayHandler runs a delayed call, for its three kinds: game time, real time and
 * wall clock. The first two end with the handler's scene or its deactivation, while wall-clock
 * calls wait in the runtime's timers and outlive both the scene and its handler. The tests request
 * calls, step frames of known length and compare a trace in which each call is noted with the
 * number of the frame it ran in.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "core/DelayHandler.h"

using namespace test_support;

namespace {

using Templates::DelayHandler;

class DelayHandlerTest : public CoreFixture {
  protected:
    Trace trace_;

    // Both scenes have a handler, so Instance still finds one after a scene load. Frames count
    // from 0 here, so "@5" means the fifth frame stepped.
    void SetUp() override {
        AddScene("Level",
                 [](engine::Runtime& rt) { rt.CreateGameObject("Delays")->AddComponent<DelayHandler>(); });
        AddScene("Next",
                 [](engine::Runtime& rt) { rt.CreateGameObject("Delays")->AddComponent<DelayHandler>(); });
        runtime.LoadSceneNow("Level");
    }
    DelayHandler& Delays() { return DelayHandler::Instance(); }
    long Frame() { return runtime.time().frameCount(); }
    std::function<void()> RecordFrame(const std::string& what) {
        // The frame number is read when the call runs, not when it is requested.
        return [this, what] { trace_.events.push_back(what + " @" + std::to_string(Frame())); };
    }
};

// Asks for its delayed call from inside a frame.
struct AsksInUpdate : engine::Behaviour {
    std::function<void()> ask;
    void Update() override {
        // The request is taken out before it is called, so it is made in one Update only, and a
        // request set from inside it would wait for the next frame.
        if (ask) std::exchange(ask, {})();
    }
};

TEST_F(DelayHandlerTest, AGameOrRealTimeCallNeverFiresInTheFrameOfTheRequest) {
    auto* asker = runtime.CreateGameObject("Asker")->AddComponent<AsksInUpdate>();
    Frames(1);
    struct Case {
        const char* name;
        float delay;
        bool realtime;
    };
    for (const Case& c :
         {Case{"zero", 0, false}, Case{"negative", -1, false}, Case{"zero, real time", 0, true}}) {
        SCOPED_TRACE(c.name);
        trace_.events.clear();
        // The request is made in Update of the next frame, hence the 1. In the first case one
        // frame has run, so the request falls in frame 2 and the call is expected in frame 3.
        const long requestFrame = Frame() + 1;
        // Captures the loop's variables by reference, which holds because the request is made
        // within the Frames call of the same round.
        asker->ask = [&] {
            if (c.realtime)
                Delays().DelayedCallCoroutineRealtime(c.delay, RecordFrame("call"));
            else
                Delays().DelayedCallCoroutine(c.delay, RecordFrame("call"));
        };
        Frames(3);
        EXPECT_EQ(trace_.events, std::vector<std::string>{"call @" + std::to_string(requestFrame + 1)});
    }
}

TEST_F(DelayHandlerTest, GameTimeStandsStillAtTimeScaleZeroWhileRealTimeGoesOn) {
    Delays().DelayedCallCoroutine(0.5f, RecordFrame("game"));
    Delays().DelayedCallCoroutineRealtime(0.5f, RecordFrame("real"));
    // The scale is set after both requests, so it also affects calls that are already waiting.
    // Real time reaches 0.5 s in frame 5; game time gains nothing for ten frames and needs five
    // more, which makes 15.
    runtime.time().SetTimeScale(0);
    Frames(10, 0.1f);
    EXPECT_EQ(trace_.events, std::vector<std::string>{"real @5"});

    runtime.time().SetTimeScale(1);
    Frames(5, 0.1f);
    EXPECT_EQ(trace_.events, (std::vector<std::string>{"real @5", "game @15"}));
}

TEST_F(DelayHandlerTest, AHalfSpeedClockTakesTwiceAsLong) {
    runtime.time().SetTimeScale(0.5f);
    Delays().DelayedCallCoroutine(0.2f, RecordFrame("game"));
    // Each frame adds 0.1 x 0.5 = 0.05 s of game time, so 0.2 s takes four frames.
    Frames(4, 0.1f);
    EXPECT_EQ(trace_.events, std::vector<std::string>{"game @4"});
}

TEST_F(DelayHandlerTest, AnEmptyActionIsSkippedOnGameAndRealTime) {
    // For these two kinds an empty action is let through and nothing is logged, while a wall-clock
    // request throws on it.
    Delays().DelayedCallCoroutine(0, {});
    Delays().DelayedCallCoroutineRealtime(0, {});
    Frames(2);
    EXPECT_TRUE(Lines(engine::LogLevel::Error).empty());
}

TEST_F(DelayHandlerTest, AWallClockCallThatRoundsToZeroRunsBeforeTheCallReturns) {
    // 0.0004 s is 0.4 ms, which rounds to 0 ms, and a negative delay counts as zero too. No timer
    // is created, so nothing is left pending.
    for (float delay : {0.0f, 0.0004f, -2.0f}) {
        SCOPED_TRACE(delay);
        bool called = false;
        Delays().DelayedCallAsync(delay, [&] { called = true; });
        EXPECT_TRUE(called);
    }
    EXPECT_EQ(runtime.timers().Pending(), 0u);
}

TEST_F(DelayHandlerTest, AWallClockCallRunsInALaterFrameOnceItsTimeHasCome) {
    Delays().DelayedCallAsync(0.1f, RecordFrame("async"));  // 100 ms
    Frames(5, 0.02f);                                       // 100 ms of wall clock
    // Due at 100 ms and reached at exactly 5 x 20 ms: a timer runs in the frame whose time equals
    // its due time, not one later.
    EXPECT_EQ(trace_.events, std::vector<std::string>{"async @5"});
}

TEST_F(DelayHandlerTest, AWallClockCallDueWithinTheFrameOfTheRequestWaitsForTheNextFrame) {
    struct AdvancesTheClock : engine::Behaviour {
        engine::ManualClock* clock = nullptr;
        // Moves the clock 50 ms on at the end of the frame, well past the 5 ms of the request, so
        // the call is already due in frame 1 and still has to wait for frame 2.
        void LateUpdate() override { clock->Advance(50); }
    };
    auto* asker = runtime.CreateGameObject("Asker")->AddComponent<AsksInUpdate>();
    runtime.CreateGameObject("Clock")->AddComponent<AdvancesTheClock>()->clock = &clock;
    asker->ask = [&] { Delays().DelayedCallAsync(0.005f, RecordFrame("async")); };
    Frames(2);
    EXPECT_EQ(trace_.events, std::vector<std::string>{"async @2"});
}

TEST_F(DelayHandlerTest, ASceneLoadDropsGameAndRealTimeCallsButNotWallClockOnes) {
    Delays().DelayedCallCoroutine(0.05f, RecordFrame("game"));
    Delays().DelayedCallCoroutineRealtime(0.05f, RecordFrame("real"));
    Delays().DelayedCallAsync(0.05f, RecordFrame("async"));
    // The load takes effect during the next frame. The old handler goes with its scene and takes
    // its two waiting calls along, while the frame count runs on.
    runtime.LoadScene("Next");
    Frames(1);
    ASSERT_EQ(runtime.activeScene()->name(), "Next");
    Frames(5);
    EXPECT_EQ(trace_.events, std::vector<std::string>{"async @4"});
}

TEST_F(DelayHandlerTest, ADeactivatedServiceDropsItsPendingCalls) {
    Delays().DelayedCallCoroutine(0.05f, RecordFrame("game"));
    Delays().gameObject()->SetActive(false);
    Frames(5);
    // Activating the handler again doesn't bring back the calls dropped when it was switched off,
    // although their time has long passed.
    Delays().gameObject()->SetActive(true);
    Frames(5);
    EXPECT_TRUE(trace_.events.empty());
}

TEST_F(DelayHandlerTest, AnErrorFromOneCallIsLoggedAndTheOthersStillRun) {
    Delays().DelayedCallCoroutine(0, [] { throw engine::GameError("game failed"); });
    Delays().DelayedCallCoroutine(0, RecordFrame("game"));
    Delays().DelayedCallAsync(0.01f, [] { throw engine::GameError("async failed"); });
    Delays().DelayedCallAsync(0.01f, RecordFrame("async"));
    // All four calls fall due in this one frame. The order of the errors shows that the game-time
    // calls run before the wall-clock timers.
    Frames(1);
    EXPECT_EQ(Lines(engine::LogLevel::Error), (std::vector<std::string>{"game failed", "async failed"}));
    EXPECT_EQ(trace_.events, (std::vector<std::string>{"game @1", "async @1"}));
}

TEST_F(DelayHandlerTest, AWallClockCallNeedsAnAction) {
    // Refused at the request itself, before a timer is queued, so the error reaches the caller and
    // not a later frame.
    EXPECT_THROW(Delays().DelayedCallAsync(1, {}), engine::ArgumentNullError);
    EXPECT_EQ(runtime.timers().Pending(), 0u);
}

}  // namespace
