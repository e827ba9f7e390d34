/*
 * Drives the three callback lists of the update manager (fixed, normal and late) by running frames
 * and comparing the order in which callbacks wrote to trace_. Entries are identified by object
 * plus operation, or by a token address when the callback is a lambda. The later tests cover what
 * ends a pass early: changing the list being walked, or an error from a callback, and how the next
 * frame goes on from there.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "core/UpdateManager/UpdateManager.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"

using namespace test_support;

namespace {

using Templates::UpdateManager::UpdateCallback;
using Templates::UpdateManager::UpdateManager;

// Has two operations so that a test can tell a match on object and operation from a match on the
// object alone.
struct Ticker {
    Trace* trace;
    std::string name;
    void Tick() { trace->events.push_back(name + ".Tick"); }
    void Tock() { trace->events.push_back(name + ".Tock"); }
};

class UpdateManagerTest : public CoreFixture {
  protected:
    Trace trace_;
    UpdateManager* manager_ = nullptr;

    void SetUp() override {
        LoadScene("Level", [&](engine::Runtime& rt) {
            manager_ = rt.CreateGameObject("Updates")->AddComponent<UpdateManager>();
        });
    }
    // 0.02 s frames: exactly one physics step each.
    void Frame() { Frames(1, 0.02f); }
    // Empties the trace while returning it, so each check sees just what has happened since the
    // previous one.
    std::vector<std::string> TakeEvents() { return std::exchange(trace_.events, {}); }
};

TEST_F(UpdateManagerTest, EachListRunsAtItsPointOfTheFrameUntilStopped) {
    Ticker a{&trace_, "a"};
    struct Case {
        const char* list;
        // Start takes the callback by value and Stop by reference, so the two pointers need
        // different types. The braces at the calls build the UpdateCallback from object and member
        // function.
        void (UpdateManager::*start)(UpdateCallback);
        void (UpdateManager::*stop)(const UpdateCallback&);
    };
    const Case cases[] = {{"update", &UpdateManager::StartUpdate, &UpdateManager::StopUpdate},
                          {"fixed", &UpdateManager::StartFixedUpdate, &UpdateManager::StopFixedUpdate},
                          {"late", &UpdateManager::StartLateUpdate, &UpdateManager::StopLateUpdate}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        (manager_->*c.start)({&a, &Ticker::Tick});
        (manager_->*c.start)({&a, &Ticker::Tick});  // joined twice: runs twice per pass
        // Two equal entries are two separate ones. Each stop takes one away, so the passes show
        // two calls, then one, then none, and the third stop finds nothing.
        Frame();
        EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"a.Tick", "a.Tick"}));
        (manager_->*c.stop)({&a, &Ticker::Tick});
        Frame();
        EXPECT_EQ(TakeEvents(), std::vector<std::string>{"a.Tick"});
        (manager_->*c.stop)({&a, &Ticker::Tick});
        (manager_->*c.stop)({&a, &Ticker::Tick});  // nothing left to stop
        Frame();
        EXPECT_TRUE(TakeEvents().empty());
    }
}

TEST_F(UpdateManagerTest, PassesRunInJoiningOrderAndTheLateListAfterTheFrame) {
    Ticker a{&trace_, "a"}, b{&trace_, "b"};
    int token = 0;
    // Joined first but runs last: the frame goes through the fixed, normal and late lists in that
    // order, and joining order counts only within a list, which puts b before a.
    manager_->StartLateUpdate({&token, trace_.Record("late")});
    manager_->StartUpdate({&b, &Ticker::Tick});
    manager_->StartFixedUpdate({&a, &Ticker::Tock});
    manager_->StartUpdate({&a, &Ticker::Tick});
    Frame();
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"a.Tock", "b.Tick", "a.Tick", "late"}));
}

TEST_F(UpdateManagerTest, StopRemovesOnlyTheFirstEntryWithTheSameObjectAndOperation) {
    Ticker a{&trace_, "a"}, b{&trace_, "b"};
    int token = 0;
    manager_->StartUpdate({&a, &Ticker::Tick});
    manager_->StartUpdate({&a, &Ticker::Tock});
    manager_->StartUpdate({&b, &Ticker::Tick});
    manager_->StartUpdate({&token, trace_.Record("lambda")});
    manager_->StartUpdate({&a, &Ticker::Tick});

    // The list holds a.Tick, a.Tock, b.Tick, lambda, a.Tick, and the first of them goes, so a.Tick
    // now runs last. This is the opposite of engine::Event, where leaving takes the most recent
    // match.
    manager_->StopUpdate({&a, &Ticker::Tick});
    manager_->StopUpdate({&b, &Ticker::Tock});  // not in the list
    Frame();
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"a.Tock", "b.Tick", "lambda", "a.Tick"}));

    // The empty lambda is just there to form a callback; the token alone decides which entry is
    // meant.
    manager_->StopUpdate({&token, [] {}});  // a lambda is stopped by its token
    Frame();
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"a.Tock", "b.Tick", "a.Tick"}));
}

TEST_F(UpdateManagerTest, ChangingAListDuringItsOwnPassEndsThePassWithTheModifiedError) {
    struct Case {
        const char* name;
        bool stopSelf;  // otherwise the callback starts another entry
        std::vector<std::string> secondFrame;
    };
    // The names list what the second frame should show. For the starting case "changer" is put in
    // by the test, as that entry is stopped before the frame; otherwise it would change the list
    // again and end that pass too.
    const Case cases[] = {
        {"a callback that starts another", false, {"changer", "after", "added"}},
        {"a callback that stops itself", true, {"after"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int changer = 0, after = 0, added = 0;
        // The case is captured by value, while the tokens are captured by reference and live for
        // one round of the loop. That is why each round has to remove its entries before it ends.
        manager_->StartUpdate({&changer, [&, c] {
                                   trace_.events.push_back("changer");
                                   if (c.stopSelf)
                                       manager_->StopUpdate({&changer, [] {}});
                                   else
                                       manager_->StartUpdate({&added, trace_.Record("added")});
                               }});
        manager_->StartUpdate({&after, trace_.Record("after")});
        log.Clear();

        // In the first case "added" goes into the list while "changer" runs; the pass then ends
        // with the error, so neither "after" nor "added" is called until the next frame.
        Frame();
        EXPECT_EQ(TakeEvents(), std::vector<std::string>{"changer"}) << "the rest of the pass is skipped";
        EXPECT_EQ(
            Lines(engine::LogLevel::Error),
            std::vector<std::string>{"Collection was modified; enumeration operation may not execute."});

        // The change itself took effect; the next pass is clean once nothing changes the list.
        if (!c.stopSelf) manager_->StopUpdate({&changer, [] {}});
        Frame();
        std::vector<std::string> second = TakeEvents();
        if (!c.stopSelf) second.insert(second.begin(), "changer");  // stopped before this frame
        EXPECT_EQ(second, c.secondFrame);

        // The manager is shared by both cases, so leftovers would show up in the next one.
        // Stopping "added" does nothing in the case that did not start it.
        manager_->StopUpdate({&after, [] {}});
        manager_->StopUpdate({&added, [] {}});
        TakeEvents();
    }
}

TEST_F(UpdateManagerTest, ChangingAnotherListDuringAPassIsNoError) {
    int token = 0;
    // Each list is changed before its own pass begins: the fixed step fills the normal list and
    // the normal pass fills the late one, so both additions run in this same frame. One frame is
    // enough, as a second would join them again.
    manager_->StartFixedUpdate({&token, [&] {
                                    manager_->StartUpdate(
                                        {&token, [&] {
                                             trace_.events.push_back("update");
                                             manager_->StartLateUpdate({&token, trace_.Record("late")});
                                         }});
                                }});
    Frame();
    EXPECT_TRUE(Lines(engine::LogLevel::Error).empty());
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"update", "late"}));
}

TEST_F(UpdateManagerTest, AnErrorFromACallbackEndsItsPassForThatFrameOnly) {
    int thrower = 0, next = 0;
    manager_->StartUpdate({&thrower, [] { throw engine::GameError("boom"); }});
    manager_->StartUpdate({&next, trace_.Record("next")});
    // The throwing entry stays in the list, so it ends the pass in both frames: "boom" is logged
    // twice and "next" is not reached until the thrower has been stopped.
    Frames(2, 0.02f);
    EXPECT_EQ(log.Count("boom"), 2);
    EXPECT_TRUE(trace_.events.empty());
    manager_->StopUpdate({&thrower, [] {}});
    Frame();
    EXPECT_EQ(trace_.events, std::vector<std::string>{"next"});
}

// A behaviour that never stops its update.
class Ticking : public engine::Behaviour {
  public:
    Trace* trace = nullptr;
    void Tick() { trace->events.push_back("tick"); }
};

TEST_F(UpdateManagerTest, AnEntryOfADestroyedBehaviourIsNeverCalled) {
    auto* ticking = runtime.CreateGameObject("Ticking")->AddComponent<Ticking>();
    ticking->trace = &trace_;
    manager_->StartUpdate({ticking, &Ticking::Tick});
    Frame();
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"tick"});
    // Destroys the object at once and without a StopUpdate, so the entry is left in the list with
    // its behaviour gone. The next pass must skip it silently and not report an error.
    runtime.DestroyImmediate(ticking->gameObject());
    Frame();
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_TRUE(Lines(engine::LogLevel::Error).empty());
}

TEST_F(UpdateManagerTest, TheListsHoldRoomForAThousandCallbacks) {
    // Nothing has joined yet, so this room was set aside up front, and the first thousand joins
    // need not grow the lists.
    EXPECT_GE(manager_->customUpdates.Capacity(), 1000u);
    EXPECT_GE(manager_->customFixedUpdates.Capacity(), 1000u);
    EXPECT_GE(manager_->customLateUpdates.Capacity(), 1000u);
}

TEST(UpdateManagerFrameRate, TheTargetFrameRateIsSetOnlyWhenLocked) {
    for (bool lock : {true, false}) {
        // Uses a runtime of its own because the lock must be set in the scene builder, before the
        // manager's hooks run; the fixture has loaded its manager by the time a test body starts.
        engine::Runtime runtime;
        // Gives a known starting value, so the unlocked case can show that the manager left it
        // alone.
        runtime.time().SetTargetFrameRate(-1);
        runtime.scenes().Add("Level", [lock](engine::Runtime& rt, engine::Scene&) {
            auto* m = rt.CreateGameObject("Updates")->AddComponent<UpdateManager>();
            m->lockFrameRate = lock;
            m->targetFrameRate = 30;
        });
        runtime.LoadSceneNow("Level");
        EXPECT_EQ(runtime.time().targetFrameRate(), lock ? 30 : -1);
    }
}

}  // namespace
