/*
 * Plays the game loop from start-up through five level changes, a restart and a second launch,
 * once for each load type. Taps, wins and level changes go in through the pointer and the
 * Observer, and the results are read from the active scene, the LevelManager and the log. Both
 * runtimes are built from the same LevelSetup and the same settings file, which is how progress
 * passes from the first to the second. A witness in each level scene records what is already true
 * while the next-level event is still being raised.
 */
#include <gtest/gtest.h>

#include "LevelFlowFixture.h"
#include "core/DelayHandler.h"

using namespace test_support;

namespace {

using Templates::ScenesLoadType;

// Joins OnLoadNextScene on its first frame, so it runs after the level manager's entry.
struct NextLevelWitness : engine::Behaviour {
    std::vector<std::string>* seen = nullptr;
    void Start() override {
        Templates::Observer::Instance().OnLoadNextScene.Join(this, [this] {
            auto& rt = runtime();
            // Reads the index straight from the settings, not through the manager, so the line
            // proves that the value was stored by the time the witness ran.
            seen->push_back(rt.activeScene()->name() + " index " +
                            std::to_string(rt.settings().GetInt("CurrentLevelIndex")) +
                            (rt.LoadPending() ? " load pending" : ""));
        });
    }
};

class LevelFlowTest : public LevelFlowFixture, public testing::WithParamInterface<ScenesLoadType> {
  protected:
    std::vector<std::string> witnessed_;

    void SetUp() override {
        setup_.extra = [this](engine::Runtime& rt) {
            // Each level scene gets a new witness, but they all write to the fixture's vector,
            // which outlives the scene changes.
            rt.CreateGameObject("Witness")->AddComponent<NextLevelWitness>()->seen = &witnessed_;
        };
        setup_.loadType = GetParam();
        // All three levels are repeatable, so the linear order is a plain cycle without skipped
        // entries.
        setup_.SetLevels({{"A", true}, {"B", true}, {"C", true}});
    }
    // The log grows through the whole test, so callers compare with a count taken earlier.
    int StartCount() const { return log.Count("OnStartGame"); }

    // Checks a step from `from` to `to` against the load type, given the step number (1-based).
    void ExpectNextChoice(const std::string& from, const std::string& to, int step) const {
        static const std::string kLinear[] = {"A", "B", "C"};
        // RandomAfterLinear goes B, C, A in steps 1 to 3; the third step completes the list, and
        // random choice begins with step 4.
        const bool random = GetParam() == ScenesLoadType::Random ||
                            (GetParam() == ScenesLoadType::RandomAfterLinear && step > 3);
        if (random) {
            // A random pick cannot be predicted here, only that it differs from the level just
            // played.
            EXPECT_NE(to, from) << "step " << step;
        } else {
            // The start is index 0, so step 1 gives B, step 2 gives C, and step 3 wraps to A.
            EXPECT_EQ(to, kLinear[step % 3]) << "step " << step;
        }
    }
};

TEST_P(LevelFlowTest, TheWholeLoopCarriesOverToAFreshRuntime) {
    // One file per load type keeps the stored progress of one parameter run out of the others.
    const auto file = TempFile(std::string("loop") + std::to_string(static_cast<int>(GetParam())));
    std::string scene;
    int number = 0, index = 0;
    bool circle = false;
    {
        // Lives in its own block so that it is gone before the second runtime opens the same file.
        // The values to compare are declared outside the block for that reason.
        engine::Runtime app{engine::RuntimeOptions{file, &clock, 7}};
        setup_.Register(app);
        auto frame = [&] {
            clock.Advance(16);
            app.Step(1.0f / 60);
        };

        app.LoadSceneNow("Startup");
        frame();
        ASSERT_EQ(app.activeScene()->name(), "A") << "a fresh install starts with the first level";
        EXPECT_EQ(Manager().CurrentDisplayLevelNumber(), 1);

        std::string previous = "A";
        for (int step = 1; step <= 5; ++step) {
            SCOPED_TRACE(step);
            // The first tap starts the level once; a second tap finds the start object gone.
            frame();
            EXPECT_FALSE(Hub().IsGameLaunched);
            const int starts = StartCount();
            for (int tap = 0; tap < 2; ++tap) {
                app.input().PointerPressed({540, 960});
                frame();
                app.input().PointerReleased({540, 960});
                frame();
            }
            EXPECT_EQ(StartCount(), starts + 1);
            EXPECT_TRUE(Hub().IsGameLaunched);
            EXPECT_FALSE(app.activeScene()->Find("StartOnClick")->activeSelf());

            // A guarded win lets one announcement through.
            const int wins = log.Count("OnWinLevel");
            Hub().CallOnWinLevel();
            Hub().CallOnWinLevel();
            EXPECT_EQ(log.Count("OnWinLevel"), wins + 1);

            // The next level is stored before the scene changes, and the change waits for the raise to end.
            witnessed_.clear();
            // Raise calls the joined handlers before it returns, so the witness has its line at
            // once while the old scene is still active.
            Hub().OnLoadNextScene.Raise();
            // An assertion that stops the test, because the next check reads element 0.
            ASSERT_EQ(witnessed_.size(), 1u);
            EXPECT_EQ(witnessed_[0],
                      previous + " index " + std::to_string(Manager().CurrentLevelIndex()) + " load pending");
            EXPECT_EQ(app.activeScene()->name(), previous);
            frame();
            const std::string now = app.activeScene()->name();
            ExpectNextChoice(previous, now, step);
            // The stored index and the scene that was really loaded must name the same level.
            EXPECT_EQ(Manager().PlayableLevels()[Manager().CurrentLevelIndex()].sceneName, now);
            // The number keeps climbing when the list wraps: after step 5 it is 6, although the
            // list has three levels.
            EXPECT_EQ(Manager().CurrentDisplayLevelNumber(), 1 + step);
            previous = now;
        }
        // The wrap in step 3 sets the flag for the two types that begin linearly; random selection
        // never sets it.
        EXPECT_EQ(Manager().IsLevelCirclePassed(), GetParam() != ScenesLoadType::Random);

        // A restart reloads the same scene and keeps index, number and flag.
        index = Manager().CurrentLevelIndex();
        number = Manager().CurrentDisplayLevelNumber();
        circle = Manager().IsLevelCirclePassed();
        Hub().OnRestartScene.Raise();
        frame();
        scene = app.activeScene()->name();
        EXPECT_EQ(scene, previous);
        EXPECT_EQ(Manager().CurrentLevelIndex(), index);
        EXPECT_EQ(Manager().CurrentDisplayLevelNumber(), number);
        EXPECT_EQ(Manager().IsLevelCirclePassed(), circle);
        app.Quit();
    }

    // The next launch opens the stored level with the stored number.
    engine::Runtime relaunched{engine::RuntimeOptions{file, &clock, 8}};
    setup_.Register(relaunched);
    relaunched.LoadSceneNow("Startup");
    relaunched.Step(1.0f / 60);
    EXPECT_EQ(relaunched.activeScene()->name(), scene);
    auto& manager = Templates::LevelManager::Instance();
    EXPECT_EQ(manager.CurrentLevelIndex(), index);
    EXPECT_EQ(manager.CurrentDisplayLevelNumber(), number);
    EXPECT_EQ(manager.IsLevelCirclePassed(), circle);

    Templates::Observer::Instance().OnLoadNextScene.Raise();
    relaunched.Step(1.0f / 60);
    // The relaunch continues the count as step 6, which for Linear means A after C.
    ExpectNextChoice(scene, relaunched.activeScene()->name(), 6);
    // The manager is fetched again because the scene change replaced the one that the reference
    // above points to.
    EXPECT_EQ(Templates::LevelManager::Instance().CurrentDisplayLevelNumber(), number + 1);
    EXPECT_TRUE(Lines(engine::LogLevel::Error).empty());
    EXPECT_TRUE(Lines(engine::LogLevel::Warning).empty());
}

INSTANTIATE_TEST_SUITE_P(EachLoadType, LevelFlowTest,
                         testing::Values(ScenesLoadType::Linear, ScenesLoadType::Random,
                                         ScenesLoadType::RandomAfterLinear),
                         [](const testing::TestParamInfo<ScenesLoadType>& type) {
                             switch (type.param) {
                                 case ScenesLoadType::Linear:
                                     return std::string("Linear");
                                 case ScenesLoadType::Random:
                                     return std::string("Random");
                                 case ScenesLoadType::RandomAfterLinear:
                                     return std::string("RandomAfterLinear");
                             }
                             // Reached only for a value outside the enumeration; it gives every
                             // path a return value.
                             return std::string("Unknown");
                         });

}  // namespace
