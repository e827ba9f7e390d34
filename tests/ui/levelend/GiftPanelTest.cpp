/*
 * Checks the gift panel alone, from showing it to the callback that reports its closing. Progress
 * and the received and unlocked flags live in the stored settings, so a test sets them before the
 * scene loads and reads them back afterwards. Showing the panel adds the level's progress at once,
 * while the label counts up behind it. From there the panel closes by itself or waits for the
 * boost and unlock offers, whose videos come from the ads implementation passed to Start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/levelend/LevelEndFixture.h"

namespace {

using Templates::CurrencyType;
using test_support::LevelEndFixture;
using test_support::TestGift;
using UnlockType = Templates::ItemSystems::GiftSystem::UnlockType;

struct GiftPanelTest : LevelEndFixture {
    // One gift in the queue, at a stored progress.
    void Start(TestGift gift, int progress, const std::string& adsName = "dummy") {
        // The progress is stored and the ads implementation chosen before the load, because the
        // scene's services and the bar are made during it; the label shows the stored percent from
        // the first frame.
        runtime.settings().SetInt(gift.name + "ReceiveProgress", progress);
        testGifts_ = {gift};
        UseAds(adsName);
        LoadLevel([this](engine::Runtime& rt) { BuildGiftPanel(rt); });
    }
    void Show() {
        gift_.panel->ShowPanel([this] { ++gift_.closed; });
    }
    bool Shown() const { return gift_.container->activeSelf(); }
    int Progress(const std::string& name) { return runtime.settings().GetInt(name + "ReceiveProgress", 0); }
    // The label at each physics step (0.02 s frames) until it stops changing for a while.
    std::vector<std::string> LabelSteps(int frames) {
        // The list opens with the label before any frame and then takes only changes, so a count
        // from 40% to 70% gives 31 entries. It runs the full number of frames even if the label
        // settles early.
        std::vector<std::string> shown{gift_.percent->text};
        for (int f = 0; f < frames; ++f) {
            Frames(1, 0.02f);
            if (shown.empty() || shown.back() != gift_.percent->text) shown.push_back(gift_.percent->text);
        }
        return shown;
    }
};

TEST_F(GiftPanelTest, WithEveryGiftReceivedThePanelClosesAtOnceAndAddsNothing) {
    // This is set ahead of the load inside Start, so the queue is built with its only gift already
    // received.
    runtime.settings().SetInt("HatIsReceived", 1);
    Start({"Hat"}, 100);
    EXPECT_FALSE(gift_.panel->NextGift().has_value());
    Show();
    EXPECT_EQ(gift_.closed, 1) << "within the call";
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Progress("Hat"), 100);
}

TEST_F(GiftPanelTest, TheLabelCountsUpOverOneSecondAndThePanelClosesTwoSecondsAfterShowing) {
    Start({"Hat", UnlockType::UnlockToShop, 30}, 40);
    EXPECT_EQ(gift_.percent->text, "40%") << "from the first frame";
    EXPECT_EQ(gift_.panel->_giftImage->sprite, "icons/items/Hat");
    EXPECT_EQ(gift_.panel->_giftShadowImage->sprite, "icons/items/Hat");
    Show();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Progress("Hat"), 70);
    const std::vector<std::string> steps = LabelSteps(60);
    EXPECT_EQ(steps.front(), "40%");
    EXPECT_EQ(steps.back(), "70%");
    EXPECT_EQ(steps.size(), 31u) << "every whole percent on the way";
    Frames(35, 0.02f);  // 1.9 s after showing in all
    EXPECT_EQ(gift_.closed, 0);
    // 101 frames of 0.02 s make 2.02 s, just past the two seconds, where the 95 before made 1.9 s.
    Frames(6, 0.02f);
    EXPECT_EQ(gift_.closed, 1);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(gift_.boost.panel->gameObject()->activeSelf()) << "no boost for a gift that cannot take one";
}

TEST_F(GiftPanelTest, AGiftThatIsReceivedByTheLevelStopsAtAFullBarAndOffersNoBoost) {
    // 90 + 20 gives a stored progress of 110, which is not cut to 100; only the label and the bar
    // stop at full. The gift can be boosted, so the missing offer is due to its being received.
    Start({"Hat", UnlockType::UnlockToShop, 20, true, 25}, 90);
    Show();
    EXPECT_EQ(Progress("Hat"), 110);
    EXPECT_EQ(runtime.settings().GetInt("HatIsReceived", 0), 1);
    LabelSteps(60);
    EXPECT_EQ(gift_.percent->text, "100%");
    EXPECT_FLOAT_EQ(gift_.bar->CurrentValue(), 1);
    EXPECT_FLOAT_EQ(gift_.fill->fillAmount(), 1);
    EXPECT_FALSE(gift_.boost.panel->gameObject()->activeSelf());
    Frames(60, 0.02f);
    EXPECT_EQ(gift_.closed, 1);
}

TEST_F(GiftPanelTest, DecliningTheBoostClosesThePanelWithoutAVideo) {
    Start({"Hat", UnlockType::UnlockToShop, 30, true, 25}, 0);
    Show();
    ASSERT_TRUE(gift_.boost.panel->gameObject()->activeSelf());
    // 25 frames of 0.05 s are 1.25 s, past the boost offer's delay of 1 s; before that the
    // no-thanks button is inactive and a tap could not reach it.
    Frames(25, 0.05f);
    TapOn(*gift_.boost.noThanks);
    EXPECT_EQ(gift_.closed, 1);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(log.Contains("SHOW REWARDED VIDEO AD"));
    EXPECT_EQ(Progress("Hat"), 30);
}

TEST_F(GiftPanelTest, ABoostThatReceivesAOneVideoGiftOffersItToUseAndTheVideosAreNamedForTheGift) {
    // The level brings 70 to 80, which still leaves room for the boost, and the boost's 25 brings
    // it to 105, which receives the gift. The price is one video, so a single unlock video is
    // enough to own it.
    Start({"Crown", UnlockType::UnlockToShop, 10, true, 25, CurrencyType::Video, 1}, 70, "simulated");
    Show();
    ASSERT_TRUE(gift_.boost.panel->gameObject()->activeSelf());
    TapOn(*gift_.boost.getReward);
    EXPECT_TRUE(log.Contains("[Simulated ads] rewarded video Boost Crown Gift Progress playing for 5.0 s"));
    RunUntil([&] { return gift_.unlock.panel->gameObject()->activeSelf(); });
    EXPECT_EQ(Progress("Crown"), 105);
    EXPECT_TRUE(Shown());
    // The panel must stay open between the two offers; its callback comes only after the unlock
    // offer is settled.
    EXPECT_EQ(gift_.closed, 0);
    TapOn(*gift_.unlock.getReward);
    EXPECT_TRUE(log.Contains("[Simulated ads] rewarded video Unlock Crown Item To Use playing for 5.0 s"));
    RunUntil([&] { return gift_.closed > 0; });
    EXPECT_EQ(runtime.settings().GetInt("CrownIsUnlockedToUse", 0), 1) << "owned";
    EXPECT_FALSE(Shown());
}

TEST_F(GiftPanelTest, AVideoThatFailsLeadsOnAsADecline) {
    Start({"Hat", UnlockType::UnlockToShop, 30, true, 25}, 0, "simulated:fail-shows");
    Show();
    // A direct click, with no wait for the no-thanks button: the failed video alone has to lead on
    // to the closing.
    gift_.boost.getReward->Click();
    Frames(2);
    EXPECT_EQ(gift_.closed, 1);
    EXPECT_EQ(Progress("Hat"), 30) << "no boost";
}

}  // namespace
