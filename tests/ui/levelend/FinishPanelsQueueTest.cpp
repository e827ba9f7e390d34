/*
 * Drives a whole level end through the fixture's queue: a win or a loss is raised on the observer,
 * and the checks follow which screen is up, what the wallet holds and when the next scene is
 * loaded. On a win the multiplier's closing opens the gift panel, and the gift panel's closing
 * starts the load. A loss must leave both screens hidden and the wallet empty.
 */
#include <gtest/gtest.h>

#include "ui/levelend/LevelEndFixture.h"

namespace {

using test_support::LevelEndFixture;
using test_support::TestGift;

struct FinishPanelsQueueTest : LevelEndFixture {
    void SetUp() override {
        // The gift list must be filled before LoadLevel, because the scene's builder turns it into
        // items.
        testGifts_ = {TestGift{"Hat"}};
        LoadLevel([this](engine::Runtime& rt) { BuildQueue(rt); });
        Templates::Observer::Instance().OnStartGame.Raise();
    }
    bool MultiplierShown() const {
        return multiplier_.panel->multiplierIndicator->gameObject()->activeSelf();
    }
};

TEST_F(FinishPanelsQueueTest, AWinOpensTheMultiplierWith125CoinsThenTheGiftPanelThenTheNextLevel) {
    Templates::Observer::Instance().CallOnWinLevel();
    EXPECT_TRUE(MultiplierShown()) << "in the frame of the win";
    Frames(1);
    EXPECT_EQ(multiplier_.reward->text, "625") << "125 times x5 at the needle's start";
    EXPECT_FALSE(gift_.container->activeSelf());

    // A callback joined to the next-scene list now is part of what the gift panel's closing raises;
    // one joined after the multiplier closed is not.
    int early = 0, late = 0;
    Templates::Observer::Instance().OnLoadNextScene.Join(this, [&] { ++early; });
    Frames(100);
    multiplier_.noThanks->Click();
    EXPECT_EQ(Coins(), 125);
    EXPECT_FALSE(MultiplierShown());
    EXPECT_TRUE(gift_.container->activeSelf()) << "the gift panel follows at once";
    EXPECT_EQ(runtime.settings().GetInt("HatReceiveProgress", 0), 30);
    Templates::Observer::Instance().OnLoadNextScene.Join(this, [&] { ++late; });
    log.Clear();
    RunUntil([&] { return runtime.LoadPending(); });
    EXPECT_EQ(early, 1);
    EXPECT_EQ(late, 0);
    EXPECT_EQ(log.Count("OnLoadNextLevel"), 1);
    // The load is only pending when RunUntil stops; one more frame makes Level2 the active scene.
    Frames(1);
    EXPECT_EQ(runtime.activeScene()->name(), "Level2");
}

TEST_F(FinishPanelsQueueTest, ALossShowsNeitherScreen) {
    Templates::Observer::Instance().CallOnLoseLevel();
    Frames(200);
    EXPECT_FALSE(MultiplierShown());
    EXPECT_FALSE(gift_.container->activeSelf());
    EXPECT_EQ(Coins(), 0);
}

}  // namespace
