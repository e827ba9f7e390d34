/*
 * Checks how the level manager picks the next level, counts the displayed number and copes with
 * odd lists or stored values. Most tests register their scenes with Levels, start through the
 * Preloader with StartApp, and move on with Next or Play, which return the scene and number after
 * each step. Tests that need several clean starts build a fresh runtime per case and load a level
 * scene directly. Progress lives in the runtime's settings, so a test can plant a bad value there
 * and watch the next step deal with it.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "LevelFlowFixture.h"

using namespace test_support;

namespace {

using Templates::PlayableLevel;
using Templates::ScenesLoadType;
using Seen = std::vector<std::pair<std::string, int>>;

class LevelManagerTest : public LevelFlowFixture {};

TEST_F(LevelManagerTest, LinearPlaysTheListInOrderAndSetsTheCircleFlagOnTheWrap) {
    Levels({{"A", true}, {"B", true}, {"C", true}});
    StartApp();
    EXPECT_EQ(Scene(), "A");
    EXPECT_EQ(Manager().CurrentDisplayLevelNumber(), 1);
    // Leaves only the indexes saved by the steps below for the comparison at the end.
    log.Clear();

    EXPECT_EQ(Play(2), (Seen{{"B", 2}, {"C", 3}}));
    EXPECT_FALSE(Manager().IsLevelCirclePassed());
    // Three levels were played, so the step after C goes to index 0. The number goes on to 4
    // instead of starting again.
    EXPECT_EQ(Play(1), (Seen{{"A", 4}}));
    EXPECT_TRUE(Manager().IsLevelCirclePassed());
    EXPECT_EQ(SavedIndexLines(),
              (std::vector<std::string>{"<color=red> Saved current level index == 1 </color>",
                                        "<color=red> Saved current level index == 2 </color>",
                                        "<color=red> Saved current level index == 0 </color>"}));
}

TEST_F(LevelManagerTest, NonRepeatableLevelsArePlayedOnlyOnTheFirstPass) {
    Levels({{"Tutorial", false}, {"A", true}, {"B", true}});
    StartApp();
    // After B at index 2 the list wraps to A at index 1, the first repeatable level, and passes
    // over Tutorial.
    EXPECT_EQ(Play(5), (Seen{{"A", 2}, {"B", 3}, {"A", 4}, {"B", 5}, {"A", 6}}));

    Next();  // on B
    EXPECT_EQ(Manager().CurrentLevelIndex(), 2);
    // The query only answers; the current index stays 2 until a real step is made.
    EXPECT_EQ(Manager().GetNextLevelIndex(), 1);
    EXPECT_EQ(Manager().FirstRepeatableLevelIndex(), 1);
}

TEST_F(LevelManagerTest, LevelIndexFromLevelsCountRepeatsTheRepeatableTail) {
    Levels({{"Tutorial", false}, {"A", true}, {"B", true}});
    StartApp();
    // Counts 0 to 2 are the first pass. After that the two repeatable levels take turns: 3 gives
    // 1, 4 gives 2, 5 gives 1.
    const int expected[] = {0, 1, 2, 1, 2, 1, 2};
    for (int count = 0; count < 7; ++count)
        EXPECT_EQ(Manager().GetLevelIndexFromLevelsCount(count), expected[count]) << count;
}

TEST_F(LevelManagerTest, RandomAfterLinearDrawsAtRandomOnceTheListWasPlayedThrough) {
    Levels({{"A", true}, {"B", true}, {"C", true}}, ScenesLoadType::RandomAfterLinear);
    StartApp();
    // The third step is still linear: it wraps to A and thereby completes the first pass.
    EXPECT_EQ(Play(3), (Seen{{"B", 2}, {"C", 3}, {"A", 4}}));

    std::set<std::string> drawn;
    std::string previous = Scene();
    // All 40 steps are played before the first check; the loop then walks through the recorded
    // results. So many draws make it very unlikely that one of the three levels never comes up.
    for (const auto& [scene, number] : Play(40)) {
        EXPECT_NE(scene, previous) << "never the level just played";
        drawn.insert(scene);
        previous = scene;
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"A", "B", "C"}));
    // Four after the linear steps plus 40 draws.
    EXPECT_EQ(Manager().CurrentDisplayLevelNumber(), 44);
}

TEST_F(LevelManagerTest, RandomOnTwoLevelsAlternates) {
    Levels({{"A", true}, {"B", true}}, ScenesLoadType::Random);
    StartApp();
    // With the current level excluded, only one candidate is left, so even random selection has a
    // fixed result here.
    EXPECT_EQ(Play(4), (Seen{{"B", 2}, {"A", 3}, {"B", 4}, {"A", 5}}));
    EXPECT_FALSE(Manager().IsLevelCirclePassed()) << "random selection leaves the flag alone";
}

TEST_F(LevelManagerTest, BonusLevelsAdvanceTheNumberOnlyWhenTheyCount) {
    struct Case {
        const char* finished;
        bool countBonusLevels;
        int numberAfter;
    };
    // The level being left decides, not the one being entered. An uncounted bonus level keeps the
    // number at 1, while a boss level counts like a plain one.
    const Case cases[] = {
        {"Level_Bonus", false, 1},
        {"Level_Bonus", true, 2},
        {"Level_Boss", false, 2},
        {"Level", false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.finished << (c.countBonusLevels ? " counted" : ""));
        // No settings file, so each case starts from number 1 and inherits nothing from the case
        // before.
        engine::Runtime fresh{engine::RuntimeOptions{std::nullopt, &clock, 1}};
        LevelSetup levels;
        levels.countBonusLevels = c.countBonusLevels;
        levels.SetLevels({{c.finished, true}, {"Next", true}});
        levels.Register(fresh);
        fresh.LoadSceneNow(c.finished);
        // Raised before any frame has run: the manager has to be listening as soon as its scene is
        // loaded.
        Templates::Observer::Instance().OnLoadNextScene.Raise();
        fresh.Step(1.0f / 60);
        EXPECT_EQ(fresh.activeScene()->name(), "Next");
        EXPECT_EQ(Templates::LevelManager::Instance().CurrentDisplayLevelNumber(), c.numberAfter);
    }
}

TEST_F(LevelManagerTest, BossAndBonusAreCaseSensitiveSubstringsOfTheSceneName) {
    Levels({{"Boss", true},
            {"Level_Boss_3", true},
            {"boss", true},
            {"BonusRun", true},
            {"bonus", true},
            {"Plain", true}});
    runtime.LoadSceneNow("Plain");
    // Both tables follow the list order. Lower-case "boss" and "bonus" do not match, and
    // "Level_Boss_3" does because the word may stand anywhere in the name.
    const bool boss[] = {true, true, false, false, false, false};
    const bool bonus[] = {false, false, false, true, false, false};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Manager().IsBossLevel(i), boss[i]) << i;
        EXPECT_EQ(Manager().IsBonusLevel(i), bonus[i]) << i;
    }
    // One past the end and below zero both answer false instead of failing.
    EXPECT_FALSE(Manager().IsBossLevel(6));
    EXPECT_FALSE(Manager().IsBonusLevel(-1));
}

TEST_F(LevelManagerTest, RestartReloadsTheSameSceneAndKeepsTheStoredProgress) {
    Levels({{"A", true}, {"B", true}});
    StartApp();
    Play(2);  // B, then A after the wrap
    ASSERT_EQ(Scene(), "A");
    // The id tells one Observer object from the next, which the scene name cannot do when the same
    // scene is reloaded.
    const auto hubBefore = Hub().InstanceId();

    Hub().OnRestartScene.Raise();
    EXPECT_EQ(Hub().InstanceId(), hubBefore) << "the reload waits for the end of the frame";
    Frames(1);
    EXPECT_EQ(Scene(), "A");
    EXPECT_NE(Hub().InstanceId(), hubBefore);
    EXPECT_EQ(Manager().CurrentLevelIndex(), 0);
    // Number 1 at the start plus the two steps; the restart adds nothing.
    EXPECT_EQ(Manager().CurrentDisplayLevelNumber(), 3);
    EXPECT_TRUE(Manager().IsLevelCirclePassed());
}

// What the level list data should never do still leaves the game playable.
TEST_F(LevelManagerTest, AStoredIndexOutsideTheListFallsBackToTheFirstLevel) {
    Levels({{"A", true}, {"B", true}});
    // Has to be stored before StartApp, because the start-up scene picks the level on its first
    // frame.
    runtime.settings().SetInt("CurrentLevelIndex", 7);
    StartApp();
    EXPECT_EQ(Scene(), "A");
    EXPECT_EQ(Manager().CurrentLevelIndex(), 0);
    EXPECT_EQ(Lines(engine::LogLevel::Warning),
              std::vector<std::string>{
                  "Stored level index 7 is outside the level list of 2 levels; level 0 is played instead."});

    // Planted while A is running. The step treats -3 as level 0 and so moves on to B.
    runtime.settings().SetInt("CurrentLevelIndex", -3);
    EXPECT_EQ(Play(1), (Seen{{"B", 2}}));
}

TEST_F(LevelManagerTest, AStoredNumberBelowOneStartsAgainAtOneAndTheLargestStaysLargest) {
    Levels({{"A", true}, {"B", true}});
    runtime.settings().SetInt("CurrentDisplayLevelNumber", -5);
    StartApp();
    EXPECT_EQ(Manager().CurrentDisplayLevelNumber(), 1);
    EXPECT_EQ(Lines(engine::LogLevel::Warning),
              std::vector<std::string>{"Stored level number -5 is below 1; 1 is shown instead."});

    // Adding one to the largest int would overflow, so the number stays there over both steps
    // while the levels still change.
    const int largest = std::numeric_limits<int>::max();
    runtime.settings().SetInt("CurrentDisplayLevelNumber", largest);
    EXPECT_EQ(Play(2), (Seen{{"B", largest}, {"A", largest}}));
}

TEST_F(LevelManagerTest, AnEmptyListLoadsNothingAndSaysSo) {
    Levels({});
    // An empty list registers no level scene, so the test supplies one with the two objects that
    // Next and the checks need.
    runtime.scenes().Add("Lonely", [this](engine::Runtime& rt, engine::Scene&) {
        rt.CreateGameObject("Observer")->AddComponent<Templates::Observer>();
        setup_.AddManager(rt);
    });
    StartApp();
    runtime.LoadSceneNow("Lonely");
    Next();
    EXPECT_EQ(Scene(), "Lonely");
    EXPECT_EQ(Manager().CurrentDisplayLevelNumber(), 1);
    // One message comes from the start-up scene and one from the request for the next level.
    EXPECT_EQ(log.Count("The level list is empty: no level scene can be loaded."), 2);
    // With nothing to choose from, the index queries still return 0 rather than an error.
    EXPECT_EQ(Manager().GetNextLevelIndex(), 0);
    EXPECT_EQ(Manager().GetLevelIndexFromLevelsCount(3), 0);
}

TEST_F(LevelManagerTest, ListsThatCannotMoveOnReplayTheLevelWithAWarning) {
    struct Case {
        const char* name;
        std::vector<PlayableLevel> levels;
        ScenesLoadType type;
        Seen expected;
        const char* warning;
    };
    const std::vector<Case> cases = {
        {"random on one level",
         {{"Only", true}},
         ScenesLoadType::Random,
         {{"Only", 2}, {"Only", 3}},
         "Random level selection needs at least two levels; the level is played again."},
        {"nothing repeatable",
         {{"T1", false}, {"T2", false}},
         ScenesLoadType::Linear,
         {{"T2", 2}, {"T2", 3}, {"T2", 4}},
         "No level of the list is repeatable; the level is played again."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Runtime fresh{engine::RuntimeOptions{std::nullopt, &clock, 1}};
        LevelSetup levels;
        levels.loadType = c.type;
        levels.SetLevels(c.levels);
        levels.Register(fresh);
        fresh.LoadSceneNow(c.levels.front().sceneName);
        log.Clear();
        Seen seen;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            Templates::Observer::Instance().OnLoadNextScene.Raise();
            fresh.Step(1.0f / 60);
            seen.emplace_back(fresh.activeScene()->name(),
                              Templates::LevelManager::Instance().CurrentDisplayLevelNumber());
        }
        EXPECT_EQ(seen, c.expected);
        // At least one, since the number of warnings may vary with the number of replayed steps.
        EXPECT_GE(log.Count(c.warning), 1);
        EXPECT_TRUE(Lines(engine::LogLevel::Error).empty());
    }
}

TEST_F(LevelManagerTest, NothingRepeatableStaysOnTheLastLevelInTheQueries) {
    Levels({{"T1", false}, {"T2", false}});
    runtime.LoadSceneNow("T2");
    // Stored after the scene is loaded, and the queries below still go by it: index 1 is the last
    // level and is its own successor.
    runtime.settings().SetInt("CurrentLevelIndex", 1);
    EXPECT_EQ(Manager().GetNextLevelIndex(), 1);
    // Count 5 lies beyond the two-level list, and with no repeatable tail to cycle through it
    // stays at the last index.
    EXPECT_EQ(Manager().GetLevelIndexFromLevelsCount(5), 1);
}

TEST_F(LevelManagerTest, APreloaderWithoutAManagerLoadsNothing) {
    runtime.scenes().Add("Startup", [](engine::Runtime& rt, engine::Scene&) {
        // The Preloader's manager reference is left unset. The result is a logged error and a
        // scene that stays active, not a crash.
        rt.CreateGameObject("Preloader")->AddComponent<Templates::Preloader>();
    });
    StartApp();
    EXPECT_EQ(Scene(), "Startup");
    EXPECT_EQ(
        Lines(engine::LogLevel::Error),
        std::vector<std::string>{
            "A reference to Templates.LevelManager is empty: its object is destroyed or was never set."});
}

}  // namespace
