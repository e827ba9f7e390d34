/*
 * Ends levels by a win or a loss and checks what the finish panel shows and what its buttons do.
 * StartLevel loads the scene and taps once to begin; a win or lose event on the observer then
 * opens the panel. The star tests step frames and note when each picture appears. The button tests
 * tap canvas points that have to match the layout made by LevelSceneFixture, then look at the log,
 * the stored settings and the scene that was built last.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "core/AnimatorHashes.h"
#include "ui/LevelSceneBuilder.h"

namespace {

using test_support::LevelSceneOptions;

struct FinishPanelTest : test_support::LevelSceneFixture, ::testing::Test {
    std::vector<int> starsShownAt(int frames, float dt) {
        // The frame (from 0) in which each star became visible; -1 if it never did.
        std::vector<int> shown(screen.stars.size(), -1);
        // Looks before it steps, so frame 0 is the state right after the event, with no time
        // passed.
        for (int f = 0; f < frames; ++f) {
            for (std::size_t i = 0; i < screen.stars.size(); ++i)
                if (shown[i] < 0 && Visible(i)) shown[i] = f;
            Frames(1, dt);
        }
        return shown;
    }
    bool Visible(std::size_t i) const {
        const auto* star = screen.stars[i];
        const bool picture = star->starToActivate->activeSelf();
        // Checked at each look, so a picture and an animator flag that change in different frames
        // fail the test even if both end up right.
        EXPECT_EQ(picture, star->animator->GetBool(Templates::AnimatorHashes::FinishStarPopup));
        return picture;
    }
    void StartLevel(LevelSceneOptions options = {}) {
        StartGame(options);
        Frames(1);
        Tap({540, 1900});  // the top edge: no button there
    }
};

TEST_F(FinishPanelTest, HiddenUntilTheLevelEnds) {
    StartLevel();
    EXPECT_FALSE(screen.finishPanel->gameObject()->activeSelf());
    EXPECT_FALSE(screen.winBanner->activeSelf());
    EXPECT_FALSE(screen.loseBanner->activeSelf());
    Tap({700, 560});  // where Next would be: the hidden panel's buttons take nothing
    // Only a builder sets this name, so the tap loaded no other level.
    EXPECT_EQ(screen.sceneName, "Level1");
}

TEST_F(FinishPanelTest, AWinShowsTheWinBannerAndThreeStarsSixTenthsOfASecondApart) {
    LevelSceneOptions options;
    // More stars than a win gives. The 30 frames below last 3.75 s; at the same pace stars 3 and 4
    // would have appeared in frames 15 and 20, so their -1 is not for lack of time.
    options.stars = 5;
    StartLevel(options);
    Win();
    EXPECT_TRUE(screen.finishPanel->gameObject()->activeSelf());
    EXPECT_TRUE(screen.winBanner->activeSelf());
    EXPECT_FALSE(screen.loseBanner->activeSelf());
    // Frames of 1/8 s: star 0 at once, star 1 in the first frame past 0.6 s (0.625), star 2 0.6 s
    // after that (1.25); stars 3 and 4 never.
    EXPECT_EQ(starsShownAt(30, 0.125f), (std::vector<int>{0, 5, 10, -1, -1}));
}

TEST_F(FinishPanelTest, TheNumberOfStarsShownFollowsTheOutcomeAndTheStarsConfigured) {
    struct Case {
        bool won;
        int configured;
        // One entry per configured star, since starsShownAt returns as many as the scene has.
        std::vector<int> shownAt;
    } cases[] = {
        {false, 3, {0, -1, -1}},
        {true, 2, {0, 5}},
        {true, 0, {}},
        {false, 0, {}},
    };
    for (const Case& c : cases) {
        // StartGame loads the level at the stored index, so without this a case could begin on a
        // level that an earlier one had moved on to.
        runtime.settings().DeleteKey("CurrentLevelIndex");
        LevelSceneOptions options;
        options.stars = c.configured;
        StartLevel(options);
        if (c.won)
            Win();
        else
            screen.observer->CallOnLoseLevel();
        EXPECT_EQ(screen.winBanner->activeSelf(), c.won);
        EXPECT_EQ(screen.loseBanner->activeSelf(), !c.won);
        EXPECT_EQ(starsShownAt(20, 0.125f), c.shownAt)
            << (c.won ? "won" : "lost") << " with " << c.configured;
    }
}

TEST_F(FinishPanelTest, NextRaisesTheNextSceneEventOnceAndHidesThePanel) {
    StartLevel();
    Win();
    Frames(3);
    // Drops what the start and the win logged, so the counts below belong to the tap alone.
    log.Clear();
    Tap({700, 560});  // the Next button: (700, 200) inside the panel at (40, 360)
    EXPECT_EQ(log.Count("OnLoadNextLevel"), 1);
    EXPECT_EQ(log.Count("OnRestart"), 0);
    EXPECT_EQ(screen.sceneName, "Level2") << "the level manager loaded the next level";
    // The fallback of 0 differs from the expected 2, so a key that was never written fails here.
    EXPECT_EQ(runtime.settings().GetInt("CurrentDisplayLevelNumber", 0), 2);
    EXPECT_EQ(runtime.settings().GetInt("UpdateBarProgress", 0), 2);
}

TEST_F(FinishPanelTest, RestartRaisesTheRestartEventAndReloadsTheSameLevel) {
    StartLevel();
    screen.observer->CallOnLoseLevel();
    Frames(3);
    // By id: a rebuilt panel may well get the freed one's address.
    const std::uint64_t oldPanel = screen.finishPanel->InstanceId();
    runtime.input().PointerPressed({300, 560});  // the Restart button
    Frames(1);
    // Cleared between press and release: the restart event counted below comes from the release.
    log.Clear();
    runtime.input().PointerReleased({300, 560});
    Frames(1);
    EXPECT_EQ(log.Count("OnRestart"), 1);
    EXPECT_EQ(log.Count("OnLoadNextLevel"), 0);
    EXPECT_NE(screen.finishPanel->InstanceId(), oldPanel) << "the scene was built again";
    EXPECT_EQ(screen.sceneName, "Level1");
    EXPECT_EQ(runtime.settings().GetInt("UpdateBarProgress", 1), 1);
}

TEST_F(FinishPanelTest, NextAndRestartHideThePanelInTheFrameTheyRun) {
    for (bool next : {true, false}) {
        runtime.settings().DeleteKey("CurrentLevelIndex");
        StartLevel();
        Win();
        // Taken before the call and used after it: the load is only pending until the next frame,
        // so this object still exists when it is checked.
        auto* panel = screen.finishPanel->gameObject();
        if (next)
            screen.finishPanel->Next();
        else
            screen.finishPanel->Restart();
        EXPECT_FALSE(panel->activeSelf());
        EXPECT_TRUE(runtime.LoadPending());
        // Lets the pending load run, so the next round does not start with one outstanding.
        Frames(1);
    }
}

}  // namespace
