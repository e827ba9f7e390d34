/*
 * Runs the level event hub inside a live engine: a test loads a scene with an Observer, joins
 * callbacks to its lists, raises them and compares two records. The engine log holds the line each
 * list writes, while trace_ holds what the callbacks wrote, in the order they ran. The first
 * access to the hub in a scene writes a log line too, so where exact log lines are compared,
 * log.Clear() has to stand after that access and before the raise.
 */
#include <gtest/gtest.h>

#include <memory>

#include "CoreFixture.h"
#include "core/LevelManager.h"
#include "core/Observer.h"

using namespace test_support;

namespace {

using Templates::Observer;

// Joins OnStartGame at the moment it is told to and records whether the level counted as launched.
struct StartSubscriber : engine::Behaviour {
    // AddSubscriber overwrites this after AddComponent has returned, so the tests depend on the
    // hooks running once the scene builder is done. If Awake ran inside AddComponent, each
    // subscriber would join there under the default value.
    enum class When { Awake, OnEnable, Start } when = When::Awake;
    std::string name;
    Trace* trace = nullptr;
    // The entry is keyed by this object, and its lambda reads the flag when the list is raised,
    // not when it joins. The text therefore tells whether the hub's own entry, which sets the
    // flag, ran earlier in the same raise.
    void Join() {
        Observer::Instance().OnStartGame.Join(this, [this] {
            trace->events.push_back(name + (Observer::Instance().IsGameLaunched ? " launched" : " waiting"));
        });
    }
    void Awake() override {
        if (when == When::Awake) Join();
    }
    void OnEnable() override {
        if (when == When::OnEnable) Join();
    }
    void Start() override {
        if (when == When::Start) Join();
    }
};

class ObserverTest : public CoreFixture {
  protected:
    // Besides collecting events, its address serves as the owner token for lambdas that have no
    // object of their own to join with.
    Trace trace_;

    void AddSubscriber(engine::Runtime& rt, const std::string& name, StartSubscriber::When when) {
        auto* s = rt.CreateGameObject(name)->AddComponent<StartSubscriber>();
        s->when = when;
        s->name = name;
        s->trace = &trace_;
    }
    Observer& Hub() { return Observer::Instance(); }
};

TEST_F(ObserverTest, EachListLogsItsLineBeforeAnySubscriberRuns) {
    LoadScene("Level", [](engine::Runtime& rt) { rt.CreateGameObject("Hub")->AddComponent<Observer>(); });
    struct Case {
        // A pointer to member lets one loop cover the five lists. The text is kept apart from the
        // member because they differ for two: OnLoadNextScene logs "OnLoadNextLevel" and
        // OnRestartScene logs "OnRestart".
        engine::Event<> Observer::*list;
        const char* line;
    };
    for (const Case& c :
         {Case{&Observer::OnStartGame, "OnStartGame"}, Case{&Observer::OnWinLevel, "OnWinLevel"},
          Case{&Observer::OnLoseLevel, "OnLoseLevel"}, Case{&Observer::OnLoadNextScene, "OnLoadNextLevel"},
          Case{&Observer::OnRestartScene, "OnRestart"}}) {
        engine::Event<>& list = Hub().*c.list;
        // Looks at the log from inside the raise. If the list wrote its line after its
        // subscribers, the callback would find the log empty and record "nothing".
        list.Join(&trace_, [&] {
            const auto lines = log.Texts();
            trace_.events.push_back("log so far: " + (lines.empty() ? std::string("nothing") : lines.back()));
        });
        log.Clear();
        list.Raise();
        EXPECT_EQ(trace_.events.back(), std::string("log so far: ") + c.line);
        EXPECT_EQ(log.lines.at(0).level, engine::LogLevel::Info);
    }
}

TEST_F(ObserverTest, CreationAndEnableJoinersRunBeforeFirstFrameJoinersAndTheLaunchFlag) {
    // Creation order decides the result. On the first frame early-start joins, then the hub's flag
    // entry, then late-start, so the flag is still false for the first three names and true for
    // the last.
    LoadScene("Level", [&](engine::Runtime& rt) {
        AddSubscriber(rt, "early-start", StartSubscriber::When::Start);
        AddSubscriber(rt, "awake", StartSubscriber::When::Awake);
        rt.CreateGameObject("Hub")->AddComponent<Observer>();
        AddSubscriber(rt, "enable", StartSubscriber::When::OnEnable);
        AddSubscriber(rt, "late-start", StartSubscriber::When::Start);
    });
    // The Start joiners and the hub's flag entry come in with this frame. A raise before it would
    // reach just the Awake and OnEnable joiners and leave the level not launched.
    Frames(1);
    EXPECT_FALSE(Hub().IsGameLaunched);

    log.Clear();
    Hub().OnStartGame.Raise();
    EXPECT_EQ(log.Texts().front(), "OnStartGame");
    // First-frame joiners follow the engine's order of first frames; the hub's flag is among them.
    EXPECT_EQ(trace_.events, (std::vector<std::string>{"awake waiting", "enable waiting",
                                                       "early-start waiting", "late-start launched"}));
    EXPECT_TRUE(Hub().IsGameLaunched);
}

TEST_F(ObserverTest, ARaiseCallsTheEntriesAsTheyStoodWhenItBegan) {
    LoadScene("Level", [](engine::Runtime& rt) { rt.CreateGameObject("Hub")->AddComponent<Observer>(); });
    int other = 0;
    // The callback removes the entry after it and adds a new one. A raise that walked the live
    // list would give "first", "joined during the raise" instead of "first", "second".
    Hub().OnWinLevel.Join(&trace_, [&] {
        trace_.events.push_back("first");
        Hub().OnWinLevel.Leave(&other);
        Hub().OnWinLevel.Join(&trace_, trace_.Record("joined during the raise"));
    });
    Hub().OnWinLevel.Join(&other, trace_.Record("second"));

    Hub().OnWinLevel.Raise();
    EXPECT_EQ(trace_.events, (std::vector<std::string>{"first", "second"}));
}

TEST_F(ObserverTest, LeavingRemovesTheMostRecentEntryWithTheSameObjectAndOperationOnly) {
    struct Listener {
        Trace* trace;
        std::string name;
        void A() { trace->events.push_back(name + ".A"); }
        void B() { trace->events.push_back(name + ".B"); }
    };
    LoadScene("Level", [](engine::Runtime& rt) { rt.CreateGameObject("Hub")->AddComponent<Observer>(); });
    Listener x{&trace_, "x"}, y{&trace_, "y"};
    engine::Event<>& list = Hub().OnRestartScene;
    list.Join(&x, &Listener::A);
    list.Join(&y, &Listener::A);
    list.Join(&x, &Listener::B);
    list.Join(&x, &Listener::A);
    list.Join(&y, trace_.Record("y lambda"));
    // The list now reads x.A, y.A, x.B, x.A, y lambda. This call takes the fourth entry, not the
    // first, and the last Leave takes the fifth, so x.A, y.A, x.B remain. Removing the oldest
    // match instead would give y.A, x.B, x.A.
    list.Leave(&x, &Listener::A);
    list.Leave(&y, &Listener::B);  // never joined: nothing happens
    list.Leave(&y);                // the lambda's token, not y's member function
    log.Clear();
    list.Raise();
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"OnRestart"});
    EXPECT_EQ(trace_.events, (std::vector<std::string>{"x.A", "y.A", "x.B"}));
}

TEST_F(ObserverTest, WinAndLossAreLetThroughOncePerStartedLevel) {
    struct Case {
        const char* name;
        bool started;
        std::vector<char> calls;  // 'w' CallOnWinLevel, 'l' CallOnLoseLevel
        std::vector<std::string> raised;
    };
    const std::vector<Case> cases = {
        {"before the start nothing happens", false, {'w', 'l'}, {}},
        {"a second win is refused", true, {'w', 'w'}, {"OnWinLevel"}},
        {"a loss after a win is refused", true, {'w', 'l'}, {"OnWinLevel"}},
        {"a win after a loss is refused", true, {'l', 'w'}, {"OnLoseLevel"}},
    };
    AddScene("Level", [](engine::Runtime& rt) { rt.CreateGameObject("Hub")->AddComponent<Observer>(); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Loading the scene afresh gives each case a new hub, so a win or loss from the case
        // before cannot refuse the calls of this one.
        runtime.LoadSceneNow("Level");
        // Without this frame the hub's flag entry would not have joined yet, and raising
        // OnStartGame below would not count as starting the level.
        Frames(1);
        Hub();  // found and logged before the calls under test
        if (c.started) Hub().OnStartGame.Raise();
        log.Clear();
        for (char call : c.calls) call == 'w' ? Hub().CallOnWinLevel() : Hub().CallOnLoseLevel();
        EXPECT_EQ(log.Texts(), c.raised);
        // Holds for two different reasons: in the first case the flag was not raised at all, in
        // the others the one win or loss let through has lowered it again.
        EXPECT_FALSE(Hub().IsGameLaunched);
    }
}

TEST_F(ObserverTest, AnnouncingAgainFromInsideTheWinAchievesNothing) {
    LoadScene("Level", [](engine::Runtime& rt) { rt.CreateGameObject("Hub")->AddComponent<Observer>(); });
    Frames(1);
    Hub().OnStartGame.Raise();
    // The hub must close the level before it raises the list. If it did so afterwards, the inner
    // CallOnWinLevel would raise the list again, reach this callback again and recurse without
    // end.
    Hub().OnWinLevel.Join(&trace_, [&] {
        trace_.events.push_back("win");
        Hub().CallOnWinLevel();
        Hub().CallOnLoseLevel();
    });
    log.Clear();
    Hub().CallOnWinLevel();
    EXPECT_EQ(trace_.events, std::vector<std::string>{"win"});
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"OnWinLevel"});
}

TEST_F(ObserverTest, ADisabledLevelManagerLeavesOnlyItsOwnEntries) {
    Templates::LevelManager* manager = nullptr;
    LoadScene("Level", [&](engine::Runtime& rt) {
        rt.CreateGameObject("Hub")->AddComponent<Observer>();
        manager = rt.CreateGameObject("Levels")->AddComponent<Templates::LevelManager>();
        manager->levelsQueue = std::make_shared<Templates::LevelsQueue>();
        manager->levelsQueue->levels = {{"Level", true}};
    });
    Hub().OnLoadNextScene.Join(&trace_, trace_.Record("next"));
    Hub().OnRestartScene.Join(&trace_, trace_.Record("restart"));
    // One of the three is the entry joined above and one belongs to the manager, so disabling the
    // manager must bring the count to two.
    ASSERT_EQ(Hub().OnLoadNextScene.Count(), 3u);

    manager->SetEnabled(false);
    EXPECT_EQ(Hub().OnLoadNextScene.Count(), 2u);
    EXPECT_EQ(Hub().OnRestartScene.Count(), 2u);
    log.Clear();
    Hub().OnLoadNextScene.Raise();
    Hub().OnRestartScene.Raise();
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"OnLoadNextLevel", "OnRestart"}));
    EXPECT_EQ(trace_.events, (std::vector<std::string>{"next", "restart"}));
    // With the manager's entries gone, the two raises must not have asked for a scene load.
    EXPECT_FALSE(runtime.LoadPending());

    // Enabling joins again exactly once: the count returns to three, so switching the manager off
    // and on does not pile up entries.
    manager->SetEnabled(true);
    EXPECT_EQ(Hub().OnLoadNextScene.Count(), 3u);
}

TEST_F(ObserverTest, UnloadingASceneWhoseHubGoesFirstLogsNoError) {
    AddScene("Level", [](engine::Runtime& rt) {
        // The hub is created ahead of the manager so that it is torn down first. The manager then
        // has to give up its entries with no hub to be found, and must not report a missing
        // singleton while doing so.
        rt.CreateGameObject("Hub")->AddComponent<Observer>();
        rt.CreateGameObject("Levels")->AddComponent<Templates::LevelManager>();
    });
    AddScene("Empty", [](engine::Runtime&) {});
    runtime.LoadSceneNow("Level");
    runtime.LoadSceneNow("Empty");
    EXPECT_TRUE(Lines(engine::LogLevel::Error).empty());
}

}  // namespace
