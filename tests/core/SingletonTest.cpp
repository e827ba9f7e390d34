/*
 * Follows the lookup behind Instance() through its outcomes: found and cached, replaced after a
 * scene load, missing, and ambiguous. A successful lookup logs a line and a cached one stays
 * silent, so the tests read the log to tell whether a search took place. The last test covers how
 * the engine reports a failed lookup that escapes from a hook.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "core/DelayHandler.h"
#include "core/InputManager.h"
#include "core/Observer.h"
#include "core/Singleton.h"

using namespace test_support;

namespace {

using Templates::DelayHandler;
using Templates::Observer;

class SingletonTest : public CoreFixture {};

TEST_F(SingletonTest, FirstAccessFindsLogsAndCachesTheInstance) {
    DelayHandler* placed = nullptr;
    LoadScene("Level", [&](engine::Runtime& rt) {
        placed = rt.CreateGameObject("Services")->AddComponent<DelayHandler>();
    });
    // Drops whatever loading the scene logged, so the exact comparison below sees the lookup
    // alone.
    log.Clear();

    EXPECT_EQ(&DelayHandler::Instance(), placed);
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"Set component Templates.DelayHandler in Services "
                                                    "GameObject as Templates.DelayHandler Singleton."});
    EXPECT_EQ(log.lines.at(0).level, engine::LogLevel::Info);

    log.Clear();
    EXPECT_EQ(&DelayHandler::Instance(), placed);
    EXPECT_TRUE(log.lines.empty()) << "a cached instance is not looked up again";
}

TEST_F(SingletonTest, AfterASceneLoadTheOldInstanceCountsAsEmptyAndTheNewOneIsFound) {
    AddScene("A", [](engine::Runtime& rt) { rt.CreateGameObject("HubA")->AddComponent<Observer>(); });
    AddScene("B", [](engine::Runtime& rt) { rt.CreateGameObject("HubB")->AddComponent<Observer>(); });
    runtime.LoadSceneNow("A");
    // Keeps the id and not the address: the object goes with its scene, and a new hub could be
    // given the same memory.
    const auto firstId = Observer::Instance().InstanceId();

    runtime.LoadScene("B");
    // LoadScene merely asks for the change; the frame carries it out. The log is cleared after
    // that, so the line counted below comes from the access that follows.
    Frames(1);
    log.Clear();
    Observer* second = &Observer::Instance();

    EXPECT_NE(second->InstanceId(), firstId);
    EXPECT_EQ(second->gameObject()->name(), "HubB");
    EXPECT_EQ(
        log.Count("Set component Templates.Observer in HubB GameObject as Templates.Observer Singleton."), 1);
}

TEST_F(SingletonTest, NoActiveInstanceRaisesTheErrorEveryTimeAndCachesNothing) {
    LoadScene("Level", [](engine::Runtime& rt) {
        auto* hidden = rt.CreateGameObject("Hidden");
        hidden->AddComponent<Templates::InputManager>();
        hidden->SetActive(false);
    });
    // The second attempt must throw like the first, which shows that a failed search leaves
    // nothing behind that a later access would take for an answer.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            Templates::InputManager::Instance();
            FAIL() << "an instance on an inactive object must not be found";
        } catch (const engine::GameError& e) {
            EXPECT_STREQ(e.what(), "В сцене не найдено синглтона Templates.InputManager");
        }
    }

    // Once an instance exists, the next access finds it.
    runtime.activeScene()->Find("Hidden")->SetActive(true);
    EXPECT_NO_THROW(Templates::InputManager::Instance());
}

TEST_F(SingletonTest, SeveralInstancesLogTheErrorAndTheFirstFoundIsUsed) {
    LoadScene("Level", [](engine::Runtime& rt) {
        rt.CreateGameObject("First")->AddComponent<Observer>();
        rt.CreateGameObject("Second")->AddComponent<Observer>();
    });
    log.Clear();
    EXPECT_EQ(Observer::Instance().gameObject()->name(), "First");
    EXPECT_EQ(Lines(engine::LogLevel::Error),
              std::vector<std::string>{"В сцене найдено несколько синглтонов."});
    EXPECT_TRUE(log.Contains(
        "Set component Templates.Observer in First GameObject as Templates.Observer Singleton."));

    log.Clear();
    // The complaint belongs to the search, not to each access: with the first hub cached, neither
    // the error nor the "Set component" line comes again.
    Observer::Instance();
    EXPECT_TRUE(log.lines.empty());
}

// A missing service is broken content: logged once per scene, however often it is asked for, or
// handed to the one who ends the run.
TEST_F(SingletonTest, AMissingServiceAskedForInAHookIsReportedOncePerScene) {
    struct AsksForTheHub : engine::Behaviour {
        void Update() override { Observer::Instance().CallOnWinLevel(); }
    };
    const auto build = [](engine::Runtime& rt) {
        rt.CreateGameObject("Asker")->AddComponent<AsksForTheHub>();
    };
    const std::string line = "В сцене не найдено синглтона Templates.Observer";
    LoadScene("Level", build);
    // The hook fails in each of the 100 frames, yet one line is expected. Loading the scene again
    // starts the count afresh, which gives the second line.
    Frames(100);
    EXPECT_EQ(Lines(engine::LogLevel::Error), std::vector<std::string>{line});
    LoadScene("Level", build);
    Frames(100);
    EXPECT_EQ(Lines(engine::LogLevel::Error), (std::vector<std::string>{line, line}));

    log.Clear();
    std::vector<std::string> handed;
    // With a handler set, errors are handed over without the once-per-scene limit, so two frames
    // give two entries, and the log stays empty.
    runtime.onContentError = [&](const engine::ContentError& error) { handed.push_back(error.what()); };
    Frames(2);
    EXPECT_EQ(handed, (std::vector<std::string>{line, line}));
    EXPECT_TRUE(log.lines.empty());
    // The handler refers to the local list above, so it is removed before that list goes out of
    // scope while the runtime lives on.
    runtime.onContentError = nullptr;
}

}  // namespace
