/*
 * Checks the reward multiplier panel: the needle swings, the reward text follows its zone, and one
 * of the two buttons pays the wallet and closes the screen. A video that pays out gives the
 * multiplied reward with flying coins and closes after two seconds. Any other way out, such as no
 * video ready, a skipped video or no-thanks, pays the plain reward without coins. Each showing may
 * pay and report its closing once, even when several of these arrive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/SimulatedAdsImpl.h"
#include "ui/levelend/LevelEndFixture.h"

namespace {

using test_support::LevelEndFixture;

struct RewardMultiplierTest : LevelEndFixture {
    // No frame runs between showing the panel and returning, so the needle takes its first step in
    // the test's own next frame.
    void Show(const std::string& adsName, int reward = 125) {
        UseAds(adsName);
        LoadLevel([this](engine::Runtime& rt) { BuildMultiplier(rt); });
        multiplier_.panel->ShowPanel(reward, [this] { ++multiplier_.closed; });
    }
    bool Shown() const { return multiplier_.panel->multiplierIndicator->gameObject()->activeSelf(); }
    // Moves the needle to an angle and lets it announce the zone there, as its next frame would.
    void StopAt(float angle) {
        // The zone is announced by hand since no frame runs in between, and the needle is then
        // stopped so that later frames do not carry it out of the zone before the button is
        // pressed.
        multiplier_.slider->SetValue(angle);
        multiplier_.needle->UpdateMultiplierValue();
        multiplier_.needle->StopCount();
    }
};

// Zones depend on the absolute angle: up to 50 gives x5, up to 100 x4, up to 140 x3 and beyond
// that x2. Every bound is tried exactly and half a degree further on.
TEST(MultiplierZones, TheZoneUnderTheNeedleGivesTheMultiplierAndEachBoundBelongsToTheHigherOne) {
    struct Case {
        float angle;
        int multiplier;
    } cases[] = {{0, 5},      {50, 5},  {-50, 5},  {50.5f, 4},  {100, 4},     {-100, 4},
                 {100.5f, 3}, {140, 3}, {-140, 3}, {140.5f, 2}, {-140.5f, 2}, {180, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(MultiplierIndicator_Slider::MultiplierForAngle(c.angle), c.multiplier) << c.angle;
}

TEST_F(RewardMultiplierTest, TheNeedleSwingsAStepAFrameAndTurnsBackAtEitherEnd) {
    Show("dummy");
    // A step of 30 reaches an end in three frames, so ten frames cover both turns; the minus sign
    // makes the swing start towards the negative side.
    multiplier_.needle->_angleStep = -30;
    std::vector<float> angles;
    for (int f = 0; f < 10; ++f) {
        Frames(1);
        angles.push_back(multiplier_.slider->value());
    }
    // Towards the negative end first; back as soon as the absolute angle reaches 90, at both ends.
    EXPECT_EQ(angles, (std::vector<float>{-30, -60, -90, -60, -30, 0, 30, 60, 90, 60}));
}

TEST_F(RewardMultiplierTest, TheRewardTextFollowsTheNeedleFromItsFirstFrame) {
    Show("dummy");
    EXPECT_EQ(multiplier_.reward->text, "") << "nothing written before the needle's first step";
    std::vector<std::string> shown;
    for (int f = 0; f < 9; ++f) {
        Frames(1);
        shown.push_back(multiplier_.reward->text);
    }
    // 10, 20 … 90: x5 up to 50, x4 beyond.
    EXPECT_EQ(shown,
              (std::vector<std::string>{"625", "625", "625", "625", "625", "500", "500", "500", "500"}));
}

TEST_F(RewardMultiplierTest,
       AVideoThatPaysOutPaysTheMultipliedRewardWithFlyingCoinsAndClosesTwoSecondsLater) {
    Show("simulated");
    Frames(1);
    StopAt(75);  // x4
    EXPECT_EQ(multiplier_.reward->text, "500");
    TapOn(*multiplier_.getReward);
    EXPECT_FLOAT_EQ(multiplier_.getRewardGroup->alpha, 0.5f);
    EXPECT_FALSE(multiplier_.getRewardGroup->interactable);
    EXPECT_TRUE(log.Contains("[Simulated ads] rewarded video CoinMultiplicator playing for 5.0 s"));
    EXPECT_EQ(Coins(), 0);
    // The wallet stays empty while the video plays, so the first coins mark the moment of the
    // payout, and the two seconds are measured from there.
    RunUntil([&] { return Coins() > 0; });
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(coinsText_->text, "500") << "the counter jumps to the new balance";
    Frames(1);
    EXPECT_GT(FlyingCoins(), 0u);
    // The 0.05 added stands for the frame run just above, which RunUntil did not measure; the
    // tolerance takes up the rounding to whole frames.
    const double closedAfter = RunUntil([&] { return multiplier_.closed > 0; }) + 0.05;
    EXPECT_NEAR(closedAfter, 2, 0.1);
    EXPECT_FALSE(Shown());
    // Runs on well past the closing, so that a second payment or a second callback would show in
    // the counts.
    Frames(100);
    EXPECT_EQ(multiplier_.closed, 1);
    EXPECT_EQ(Coins(), 500);
}

TEST_F(RewardMultiplierTest, NoVideoReadyPaysThePlainRewardAndClosesInTheSameFrame) {
    Show("simulated:fail-loads");
    // Gives the failing load a few frames, so that no video is ready at the click and the whole
    // payout happens inside it.
    Frames(3);
    multiplier_.getReward->Click();
    EXPECT_EQ(Coins(), 125);
    EXPECT_EQ(multiplier_.closed, 1);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(log.Contains("REWARDED VIDEO AD NOT READY"));
    EXPECT_EQ(FlyingCoins(), 0u) << "the plain reward flies no coins";
}

TEST_F(RewardMultiplierTest, ADiscardedVideoPaysThePlainReward) {
    Show("simulated:skip");
    Frames(3);
    multiplier_.getReward->Click();
    // Unlike the case with no video ready, the video is shown first, so the plain reward arrives
    // only when it is discarded.
    RunUntil([&] { return multiplier_.closed > 0; });
    EXPECT_EQ(Coins(), 125);
    EXPECT_EQ(FlyingCoins(), 0u);
}

TEST_F(RewardMultiplierTest, NoThanksAppearsOnlyAfterItsDelayAndPaysThePlainRewardAtOnce) {
    Show("dummy");
    Frames(85, 1.0f / 60);  // 1.42 s of game time
    EXPECT_FALSE(multiplier_.noThanks->gameObject()->activeSelf());
    // 91 frames of 1/60 s come to about 1.52 s, the first check on the far side of the 1.5 s
    // delay.
    Frames(6, 1.0f / 60);
    ASSERT_TRUE(multiplier_.noThanks->gameObject()->activeSelf());
    TapOn(*multiplier_.noThanks);
    EXPECT_EQ(Coins(), 125);
    EXPECT_EQ(multiplier_.closed, 1);
    EXPECT_FALSE(Shown());
}

TEST_F(RewardMultiplierTest, EachShowingPaysOnceWhicheverWaysOnArrive) {
    // No-thanks while the video is still on, then the video pays out: the plain reward only.
    Show("simulated");
    Frames(100);
    multiplier_.getReward->Click();
    multiplier_.noThanks->Click();
    EXPECT_EQ(Coins(), 125);
    // Waits for the video to end, since its late result is what might pay a second time. The cast
    // to a reference throws if another implementation is in use.
    RunUntil([&] { return !dynamic_cast<Templates::Ads::SimulatedAdsImpl&>(ads().impl()).showing(); });
    Frames(200);
    EXPECT_EQ(Coins(), 125);
    EXPECT_EQ(multiplier_.closed, 1);

    // No-thanks during the multiplied payout's two seconds: nothing more.
    runtime.settings().DeleteKey("CoinAmount");
    multiplier_.closed = 0;
    // The wallet's amount is stored and outlasts the reload. Had the 125 from the first part been
    // left, the wait for Coins() > 0 would end at once, before the video paid anything.
    Show("simulated");
    Frames(1);
    StopAt(0);
    multiplier_.getReward->Click();
    RunUntil([&] { return Coins() > 0; });
    EXPECT_EQ(Coins(), 625);
    // Pressed while the coins are flying and the panel waits to close; 625 is already paid, so an
    // added plain reward would show as 750.
    multiplier_.noThanks->Click();
    RunUntil([&] { return multiplier_.closed > 0; });
    Frames(200);
    EXPECT_EQ(Coins(), 625);
    EXPECT_EQ(multiplier_.closed, 1);
}

TEST_F(RewardMultiplierTest, AVideoAskedForBeforeTheNeedlesFirstStepPaysTheZoneItStandsOn) {
    Show("simulated");
    multiplier_.slider->SetValue(120);  // x3, and no multiplier announced yet
    multiplier_.getReward->Click();
    RunUntil([&] { return Coins() > 0; });
    // 125 times 3; the zone is worked out from the slider's value at the time, although no step
    // has announced it.
    EXPECT_EQ(Coins(), 375);
}

}  // namespace
