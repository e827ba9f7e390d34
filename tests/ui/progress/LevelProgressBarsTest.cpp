/*
 * Plays levels in a built scene and checks its two bars: the in-level bar with the level number,
 * and the global bar with five level blocks and one fill. The place in the group is carried from
 * scene to scene in the runtime settings, so tests write keys before StartGame and read them after
 * a scene switch. A level runs from the tap that launches it, through a win where the test needs
 * one, to a next-scene or restart event. The tests let a frame pass before they read the labels
 * and fill of a new scene.
 */
#include <gtest/gtest.h>

#include "ui/LevelSceneBuilder.h"

namespace {

using test_support::LevelSceneOptions;

struct LevelBars : test_support::LevelSceneFixture, ::testing::Test {
    // Gives -1 for a key that was not stored, which differs from the positions and counts the
    // tests expect.
    int Stored(const char* key) { return runtime.settings().GetInt(key, -1); }
    float GlobalFill() const { return screen.globalFill->fillAmount(); }
    // Goes on to the next level as the finish panel's Next button does, and runs the scene switch.
    void GoOn() {
        // After this one frame the stored position has moved on but is not yet folded: leaving
        // level 5 stores 6, and it reads 1 only after one more frame. Tests therefore run
        // Frames(1) again before they look at the new scene.
        screen.observer->OnLoadNextScene.Raise();
        Frames(1);
    }
};

TEST_F(LevelBars, AFreshInstallShowsTheFirstGroupAndTheHalfStepOnTheFirstTap) {
    StartGame();
    Frames(1);
    EXPECT_EQ(screen.levelLabel->text, "1");
    EXPECT_EQ(screen.Blocks(), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_FLOAT_EQ(GlobalFill(), 0.14f);
    Tap({540, 300});
    EXPECT_TRUE(screen.observer->IsGameLaunched);
    EXPECT_FLOAT_EQ(GlobalFill(), 0.185f);
}

TEST_F(LevelBars, BossAndBonusLevelsShowPicturesAndShiftTheNumbers) {
    // The level name decides the block. "Boss" gives a picture but still uses up a number, so 4
    // follows a boss in third place; "Bonus" uses none unless countBonusLevels is set. A name with
    // both words shows the boss and takes a number. The match respects case: "boss" in lower case
    // is an ordinary level.
    struct Case {
        std::vector<std::string> levels;
        bool countBonusLevels;
        std::vector<std::string> blocks;
    } cases[] = {
        {{"A", "B", "C", "D", "E", "F"}, false, {"1", "2", "3", "4", "5"}},
        {{"A", "B", "Bonus1", "D", "E", "F"}, false, {"1", "2", "bonus", "3", "4"}},
        {{"A", "B", "Boss1", "D", "E", "F"}, false, {"1", "2", "boss", "4", "5"}},
        {{"BossBonus", "B", "C", "D", "E", "F"}, false, {"boss", "2", "3", "4", "5"}},
        {{"A", "boss", "C", "D", "E", "F"}, false, {"1", "2", "3", "4", "5"}},
        // Where finishing a bonus level advances the shown number, its block takes a number too.
        {{"A", "B", "Bonus1", "D", "E", "F"}, true, {"1", "2", "bonus", "4", "5"}},
        // A three-level list repeats: the group runs on into the second pass.
        {{"A", "Bonus1", "C"}, false, {"1", "bonus", "2", "3", "bonus"}},
    };
    for (const Case& c : cases) {
        // Settings outlive the StartGame calls of this loop, so the stored index is removed to let
        // the case begin at the first level of its own list.
        runtime.settings().DeleteKey("CurrentLevelIndex");
        LevelSceneOptions options;
        options.levels = c.levels;
        options.countBonusLevels = c.countBonusLevels;
        StartGame(options);
        Frames(1);
        EXPECT_EQ(screen.Blocks(), c.blocks) << c.levels[0] << " " << c.levels[1] << " " << c.levels[2];
    }
}

TEST_F(LevelBars, EachNextLevelMovesTheFillToTheNextBlockAndTheSixthOpensANewGroup) {
    LevelSceneOptions options;
    options.levels = {"L1", "L2", "L3", "L4", "L5", "L6", "Boss7", "L8", "L9", "L10", "L11"};
    StartGame(options);
    // Fill per block before and after the launching tap. The fifth block starts full, so its tap
    // leaves the fill at 1.
    const float starts[] = {0.14f, 0.355f, 0.57f, 0.785f, 1};
    const float halves[] = {0.185f, 0.4f, 0.61f, 0.825f, 1};
    for (int level = 1; level <= 5; ++level) {
        Frames(1);
        EXPECT_EQ(screen.sceneName, "L" + std::to_string(level));
        EXPECT_EQ(screen.levelLabel->text, std::to_string(level));
        EXPECT_FLOAT_EQ(GlobalFill(), starts[level - 1]) << "level " << level;
        Tap({540, 300});
        EXPECT_FLOAT_EQ(GlobalFill(), halves[level - 1]) << "level " << level;
        Win();
        EXPECT_FALSE(screen.globalBar->gameObject()->activeSelf());
        GoOn();
        EXPECT_EQ(Stored("UpdateBarProgress"), level + 1) << "stored after the level manager moved on";
    }
    // The sixth level: the stored 6 folds back to the first block of the next group.
    Frames(1);
    EXPECT_EQ(screen.sceneName, "L6");
    EXPECT_EQ(Stored("UpdateBarProgress"), 1);
    EXPECT_EQ(Stored("PassedLevelsCount"), 6);
    EXPECT_EQ(Stored("FirstDisplayLevelNumber"), 6);
    // The group now starts from 6, and Boss7 in second place takes the number 7 without showing
    // it, so 8 comes next.
    EXPECT_EQ(screen.Blocks(), (std::vector<std::string>{"6", "boss", "8", "9", "10"}));
    EXPECT_FLOAT_EQ(GlobalFill(), 0.14f);
}

TEST_F(LevelBars, ARestartStoresNothingAndShowsTheSamePlaceAgain) {
    StartGame();
    Frames(1);
    Tap({540, 300});
    // The next-scene event alone moves the position on; no win comes before it.
    GoOn();
    Frames(1);
    EXPECT_FLOAT_EQ(GlobalFill(), 0.355f);
    Tap({540, 300});
    // The tap had raised the fill to the half step of block two; after the restart it must be back
    // at 0.355 with the stored position still 2.
    screen.observer->OnRestartScene.Raise();
    Frames(2);
    EXPECT_EQ(screen.sceneName, "Level2");
    EXPECT_EQ(Stored("UpdateBarProgress"), 2);
    EXPECT_FLOAT_EQ(GlobalFill(), 0.355f);
}

TEST_F(LevelBars, WinningHidesBothBarsAndTheNumberStaysAsLoaded) {
    runtime.settings().SetInt("CurrentDisplayLevelNumber", 7);
    StartGame();
    Frames(1);
    EXPECT_EQ(screen.levelLabel->text, "7");
    Tap({540, 300});
    // Changed while the level runs, so the label shows whether it reads the setting again on a
    // win; it must keep the 7 it was loaded with.
    runtime.settings().SetInt("CurrentDisplayLevelNumber", 8);
    Win();
    EXPECT_FALSE(screen.levelBar->gameObject()->activeSelf());
    EXPECT_FALSE(screen.globalBar->gameObject()->activeSelf());
    EXPECT_EQ(screen.levelLabel->text, "7");
}

TEST_F(LevelBars, AStoredPositionBeyondTheTableShowsItsLastEntry) {
    // Two next-level raises in one scene store 7; the next scene folds it to 2 … and 12 to 7.
    runtime.settings().SetInt("UpdateBarProgress", 12);
    StartGame();
    Frames(1);
    // One group of five is taken off 12. The 7 that remains is still past the fifth entry, so the
    // fill is that of the last one, before and after the tap.
    EXPECT_EQ(Stored("UpdateBarProgress"), 7);
    EXPECT_FLOAT_EQ(GlobalFill(), 1);
    Tap({540, 300});
    EXPECT_FLOAT_EQ(GlobalFill(), 1);
}

TEST_F(LevelBars, TheInLevelBarCanBeDrivenDirectly) {
    StartGame();
    Frames(1);
    // Gives the bar a range of its own, from 0 to 10, so that the update to 10 is its end.
    screen.levelBar->InitializeProgress(0, 10, 2);
    EXPECT_FLOAT_EQ(screen.levelBar->initialData.MaxValue, 10);
    screen.levelBar->UpdateProgress(10);
    EXPECT_TRUE(screen.levelBar->Finished());
    EXPECT_TRUE(log.Contains("Finish was triggered in LevelProgressBar with CurrentProgress() == 1"));
}

}  // namespace
