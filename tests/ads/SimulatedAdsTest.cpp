#include "AdsFixture.h"
#include "ads/SimulatedAdsImpl.h"
#include "ads/StandInAdScreen.h"
#include "engine/ui/Text.h"

using namespace test_support;

namespace {

using Templates::Ads::SimulatedAdsImpl;

class SimulatedAdsTest : public AdsFixture {
  protected:
    // The mode has to be selected before LoadLevel, since the manager's implementation is already
    // in place afterwards. Its lists are cleared before the counters join, so the counts start
    // with nobody else listening.
    void Start(const std::string& mode) {
        ASSERT_TRUE(Templates::Ads::SelectAdsImpl(mode));
        LoadLevel();
        // Gives null when the manager runs on another implementation, so the check below also
        // proves that the selection took effect.
        simulated_ = dynamic_cast<SimulatedAdsImpl*>(&ads().impl());
        ASSERT_NE(simulated_, nullptr);
        ads().ClearAdEvents();
        JoinCounters();
    }
    // Runs frames of 0.1 s until `done` or `seconds` have passed; the seconds it took.
    double RunUntil(const std::function<bool()>& done, double seconds = 30) {
        // The condition is tested before each frame, so one that already holds takes 0 seconds.
        // Running out of time isn't a failure here: callers have to check the counters or the
        // state afterwards. Real time is used, so the time scale has no say.
        const double start = runtime.time().realtimeSinceStartup();
        while (!done() && runtime.time().realtimeSinceStartup() - start < seconds) Frames(1, 0.1f);
        return runtime.time().realtimeSinceStartup() - start;
    }
    SimulatedAdsImpl* simulated_ = nullptr;
};

TEST_F(SimulatedAdsTest, ARewardedVideoPlaysForAFewSecondsThenPaysOnceAndEmptiesTheLists) {
    Start("simulated");
    ads().ShowRewardedAd("CoinMultiplicator");
    EXPECT_TRUE(simulated_->showing());
    EXPECT_FALSE(ads().IsRewardedReady());  // one video at a time
    const double took = RunUntil([&] { return rewardedCalls_ + failedCalls_ > 0; });
    // Time moves in steps of 0.1 s, so the end can be seen up to one frame late; 0.15 allows for
    // that and for rounding.
    EXPECT_NEAR(took, simulated_->options.rewardedMs / 1000.0, 0.15);
    EXPECT_EQ(rewardedCalls_, 1);
    EXPECT_EQ(failedCalls_, 0);
    EXPECT_EQ(ListedCallbacks(), 0u);
    // A rewarded video that paid also holds back the next interstitial, as an interstitial does;
    // the skipped one in the next test does not.
    EXPECT_TRUE(ads().isInterFreezed);
    Frames(10, 0.1f);
    EXPECT_EQ(rewardedCalls_ + failedCalls_, 1);  // the close after the reward found the lists empty
}

TEST_F(SimulatedAdsTest, ASkippedVideoClosesWithoutReward) {
    Start("simulated:skip");
    // The mode ends the video by a skip, so the answer comes through the failed list and the
    // freeze isn't started.
    ads().ShowRewardedAd("Shop_Coins");
    RunUntil([&] { return rewardedCalls_ + failedCalls_ > 0; });
    EXPECT_EQ(rewardedCalls_, 0);
    EXPECT_EQ(failedCalls_, 1);
    EXPECT_FALSE(ads().isInterFreezed);
}

TEST_F(SimulatedAdsTest, AFailedShowIsReportedOnALaterFrame) {
    Start("simulated:fail-shows");
    ads().ShowRewardedAd("Shop_Coins");
    EXPECT_EQ(failedCalls_, 0);  // events come from the main-thread queue, never inside the request
    // One frame is enough to deliver the queued failure.
    Frames(1);
    EXPECT_EQ(failedCalls_, 1);
    EXPECT_TRUE(log.Contains("Rewarded video SHOW failed.Description = simulated show failure "));
}

TEST_F(SimulatedAdsTest, NoFillMakesLoadsFailAndBeRetriedAndNoVideoReady) {
    Start("simulated:fail-loads");
    EXPECT_FALSE(ads().IsRewardedReady());
    ads().ShowRewardedAd("Shop_Coins");
    EXPECT_TRUE(log.Contains("REWARDED VIDEO AD NOT READY"));
    // No frame has run since the request: with no video ready the failure is answered inside
    // ShowRewardedAd, unlike a show that fails after it began.
    EXPECT_EQ(failedCalls_, 1);

    // The attempt count rises with each failed interstitial load. Stopping in the frame where it
    // reaches 2 is what makes the exact counts of log lines below hold.
    RunUntil([&] { return ads().interRetryAttempt == 2; });
    EXPECT_EQ(log.Count("Interstitial LOAD failed.Description = simulated no fill "), 2);
    EXPECT_EQ(log.Count("Banner LOAD failed.Description = simulated no fill "), 2);

    simulated_->options.failLoads = false;  // the network recovers
    // A load that succeeds sets the attempt count back to 0. The check after it is needed because
    // RunUntil also returns when its time is up.
    RunUntil([&] { return ads().interRetryAttempt == 0; });
    EXPECT_EQ(ads().interRetryAttempt, 0);
    EXPECT_TRUE(simulated_->IsInterstitialAvailable());
}

TEST_F(SimulatedAdsTest, AnInterstitialClosesAfterAFewSecondsAndFreezesTheNext) {
    Start("simulated");
    // An interstitial has to finish loading before it can be shown, so the request waits for it.
    RunUntil([&] { return simulated_->IsInterstitialAvailable(); });
    ads().ShowInterstitialAd();
    EXPECT_TRUE(log.Contains("SHOW INTERSTITIAL AD"));
    const double took = RunUntil([&] { return interCalls_ > 0; });
    EXPECT_NEAR(took, simulated_->options.interstitialMs / 1000.0, 0.15);
    EXPECT_TRUE(log.Contains("Interstitial ad showed."));
    EXPECT_TRUE(ads().isInterFreezed);
}

TEST_F(SimulatedAdsTest, ClosingAVideoEarlyPaysNothingAndItDoesNotEndAgainAtItsTime) {
    Start("simulated");
    ads().ShowRewardedAd("CoinMultiplicator");
    ASSERT_TRUE(simulated_->onScreen());
    EXPECT_TRUE(simulated_->onScreen()->rewarded);
    EXPECT_EQ(simulated_->onScreen()->placement, "CoinMultiplicator");
    // The end is an absolute time on the test's clock. No frame has run since the request, so it
    // is exactly now plus the video's length.
    EXPECT_EQ(simulated_->onScreen()->endsAtMs, clock.NowMs() + simulated_->options.rewardedMs);
    Frames(10, 0.1f);
    // The video leaves the screen at once, but its answer is only queued.
    simulated_->CloseEarly();
    EXPECT_FALSE(simulated_->showing());
    EXPECT_EQ(failedCalls_, 0) << "the close is answered on a later frame";
    Frames(1, 0.1f);
    EXPECT_EQ(failedCalls_, 1);
    EXPECT_EQ(rewardedCalls_, 0);
    // A new video while the first one's time is still running out plays its full time.
    JoinCounters();
    // The first video was closed after 1.0 s and answered one frame later. If its old end still
    // counted, a 5 s video started now would end after about 3.9 s instead of 5.
    ads().ShowRewardedAd("CoinMultiplicator");
    // The failure of the first video is still in the count, so the sum has to pass 1 rather than
    // 0.
    const double took = RunUntil([&] { return rewardedCalls_ + failedCalls_ > 1; });
    EXPECT_NEAR(took, simulated_->options.rewardedMs / 1000.0, 0.15);
    EXPECT_EQ(rewardedCalls_, 1);
}

TEST_F(SimulatedAdsTest, TheStandInScreenShowsTheAdOnScreenAndItsCloseButtonSkipsIt) {
    Templates::Ads::StandInAdScreen* standIn = nullptr;
    engine::ui::Text *kind = nullptr, *countdown = nullptr, *close = nullptr;
    // Set before Start, because the hook is run while the level loads. The screen object is a
    // child of the component's own object, so hiding it leaves the component running.
    addToAds_ = [&](engine::Runtime& rt, engine::GameObject& adsObject) {
        engine::GameObject* object = rt.CreateGameObject("StandInAd", &adsObject);
        standIn = object->AddComponent<Templates::Ads::StandInAdScreen>();
        standIn->screen = rt.CreateGameObject("Screen", object);
        kind = rt.CreateGameObject("Kind", standIn->screen.Get())->AddComponent<engine::ui::Text>();
        countdown = rt.CreateGameObject("Countdown", standIn->screen.Get())->AddComponent<engine::ui::Text>();
        close = rt.CreateGameObject("Close", standIn->screen.Get())->AddComponent<engine::ui::Text>();
        standIn->kindText = kind;
        standIn->countdownText = countdown;
        standIn->closeText = close;
    };
    Start("simulated");
    EXPECT_FALSE(standIn->screen->activeSelf());
    ads().ShowRewardedAd("Shop_Coins");
    Frames(1, 0.1f);
    EXPECT_TRUE(standIn->screen->activeSelf());
    EXPECT_EQ(kind->text, "Rewarded video\nShop_Coins");
    EXPECT_EQ(countdown->text, "Reward in 5 s");
    EXPECT_EQ(close->text, "SKIP (NO REWARD)");
    // With a 5 s video the first frame leaves 4.9 s, shown as 5; these twenty bring it to 2.1 s
    // played and 2.9 s left, shown as 3.
    Frames(20, 0.1f);
    EXPECT_EQ(countdown->text, "Reward in 3 s");
    standIn->CloseAd();
    // Gives the queued answer a frame to arrive and the screen a frame to follow.
    Frames(2, 0.1f);
    EXPECT_FALSE(standIn->screen->activeSelf());
    EXPECT_EQ(failedCalls_, 1);
    EXPECT_EQ(rewardedCalls_, 0);
}

TEST_F(SimulatedAdsTest, TheStandInScreenStaysHiddenWithTheDummy) {
    Templates::Ads::StandInAdScreen* standIn = nullptr;
    // The three texts stay unset: with no simulated video to show, the component has to get
    // through its frames without them.
    addToAds_ = [&](engine::Runtime& rt, engine::GameObject& adsObject) {
        engine::GameObject* object = rt.CreateGameObject("StandInAd", &adsObject);
        standIn = object->AddComponent<Templates::Ads::StandInAdScreen>();
        standIn->screen = rt.CreateGameObject("Screen", object);
    };
    ASSERT_TRUE(Templates::Ads::SelectAdsImpl("dummy"));
    LoadLevel();
    ads().ShowRewardedAd("Shop_Coins");
    Frames(3, 0.1f);
    EXPECT_FALSE(standIn->screen->activeSelf());
    standIn->CloseAd();  // nothing to close
    EXPECT_TRUE(Errors().empty());
}

// Names are case-sensitive, and options are accepted after "simulated:" only, separated by commas.
// An empty name, an unknown option or an option on the dummy is refused.
TEST_F(SimulatedAdsTest, SelectionKnowsItsNames) {
    for (const char* name : {"dummy", "simulated", "simulated:skip", "simulated:fail-loads,fail-shows"})
        EXPECT_TRUE(Templates::Ads::SelectAdsImpl(name)) << name;
    for (const char* name : {"", "Simulated", "real", "simulated:explode", "dummy:skip"})
        EXPECT_FALSE(Templates::Ads::SelectAdsImpl(name)) << name;
    // An unknown name keeps the last good choice.
    ASSERT_TRUE(Templates::Ads::SelectAdsImpl("dummy"));
    EXPECT_FALSE(Templates::Ads::SelectAdsImpl("nonsense"));
    // The created object lives until the end of this statement, long enough for the cast; null
    // means it isn't the simulated one, so the refused name changed nothing. The dummy also stays
    // selected for later tests.
    EXPECT_EQ(dynamic_cast<SimulatedAdsImpl*>(Templates::Ads::CreateAdsImpl().get()), nullptr);
}

}  // namespace
