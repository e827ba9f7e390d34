/*
 * Tests the ads manager through what can be seen from outside: the calls its implementation
 * receives, the log, and the callbacks it raises. A typical test selects the recording fake, loads
 * the level, joins counters, asks for an ad and then raises the network's events on fake_ by hand.
 * UseFake must come before LoadLevel, because the manager starts up during the load; without it
 * fake_ stays null. An outcome empties all three callback lists, so tests that check several
 * outcomes join their counters again.
 */
#include "AdsFixture.h"

using namespace test_support;

namespace {

class AdsManagerTest : public AdsFixture {};

// Compares the whole list of calls, so an extra or reordered one fails too. Subscriptions come
// before Initialize, and loads after it.
TEST_F(AdsManagerTest, StartingUpSubscribesAndLoadsWhileAdsAreEnabled) {
    UseFake();
    LoadLevel();
    std::vector<std::string> order;
    for (const auto& call : fake_->calls) order.push_back(call.what);
    EXPECT_EQ(order, (std::vector<std::string>{"SubscribeToHandleRewardedAd", "SubscribeToHandleBannerAd",
                                               "SubscribeToHandleInterstitialAd", "Initialize", "LoadBanner",
                                               "LoadInterstitial"}));
}

// Rewarded video is not covered by the switch: its subscription and Initialize remain, while the
// banner and interstitial calls are gone. The setting is written before the load because startup
// reads it.
TEST_F(AdsManagerTest, AStoredSwitchOfAnyValueTurnsInterstitialsAndTheBannerOff) {
    UseFake();
    runtime.settings().SetString("IsAdsEnabled", "");
    LoadLevel();
    std::vector<std::string> order;
    for (const auto& call : fake_->calls) order.push_back(call.what);
    EXPECT_EQ(order, (std::vector<std::string>{"SubscribeToHandleRewardedAd", "Initialize"}));
    EXPECT_FALSE(ads().AdsEnabled());
}

TEST_F(AdsManagerTest, DisablingStoresTheSwitchAndDestroysTheBanner) {
    UseFake();
    LoadLevel();
    ads().DisableInterAndBannerAds();
    EXPECT_EQ(runtime.settings().GetString("IsAdsEnabled"), "ads is disabled");
    EXPECT_EQ(fake_->Count("DestroyBanner"), 1);
    JoinCounters();
    // A refused request still raises its callback, so a screen waiting for the ad can go on.
    ads().ShowInterstitialAd();
    EXPECT_TRUE(log.Contains("INTERSTITIAL AD DISABLED"));
    EXPECT_EQ(interCalls_, 1);
}

// UseFake is not called, so fake_ is null here and must not be touched.
TEST_F(AdsManagerTest, WithTheDummyAShownRewardedVideoRaisesNothingAndTheCallbacksStay) {
    LoadLevel();
    JoinCounters();
    ads().ShowRewardedAd("CoinMultiplicator");
    EXPECT_TRUE(log.Contains("SHOW REWARDED VIDEO AD"));
    // Runs 60 seconds of frames, to catch an outcome raised late as well as one raised at once.
    Frames(600, 0.1f);
    EXPECT_EQ(interCalls_ + failedCalls_ + rewardedCalls_, 0);
    EXPECT_EQ(ListedCallbacks(), 6u);  // three logging callbacks and ours
}

TEST_F(AdsManagerTest, WithTheDummyAnAllowedInterstitialShowsAndRaisesNothing) {
    LoadLevel();
    JoinCounters();
    ads().ShowInterstitialAd();
    EXPECT_TRUE(log.Contains("SHOW INTERSTITIAL AD"));
    EXPECT_EQ(interCalls_, 0);
    EXPECT_EQ(ListedCallbacks(), 6u);
}

// Each case is a reason to refuse. All of them end alike: the waiting callback runs once, the
// three lists are emptied and nothing is shown. They differ in the exact log lines and in whether
// a new load is requested.
TEST_F(AdsManagerTest, ARefusedInterstitialEndsAtOnce) {
    struct Case {
        const char* what;
        bool available;
        int displayedLevel;
        bool frozen;
        bool disabled;
        std::vector<std::string> lines;
        bool loads;
    };
    const Case cases[] = {
        {"not available", false, 5, false, false, {"INTERSTITIAL AD NOT AVAILABLE"}, true},
        {"level one below the minimum", true, 2, false, false, {"CAN NOT SHOW INTERSTITIAL AD"}, true},
        {"frozen", true, 5, true, false, {"INTERSTITIAL AD FREEZED (freeze time == 2.5)"}, false},
        {"disabled", true, 5, false, true, {"INTERSTITIAL AD DISABLED"}, false},
        {"frozen and disabled",
         true,
         5,
         true,
         true,
         {"INTERSTITIAL AD FREEZED (freeze time == 2.5)", "INTERSTITIAL AD DISABLED"},
         false},
    };
    UseFake();
    // The load copies these two into the manager, so they are set first. The 2.5 reappears in the
    // expected log lines.
    freezeTime_ = 2.5f;
    minLevel_ = 3;
    LoadLevel();
    Templates::LevelManager::Instance();  // found once, before the lines are read
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Also drops the manager's own logging callbacks, whose lines would otherwise break the
        // exact log comparison.
        ads().ClearAdEvents();
        // Removes the switch that a previous case may have stored.
        runtime.settings().DeleteAll();
        runtime.settings().SetInt("CurrentDisplayLevelNumber", c.displayedLevel);
        if (c.disabled) runtime.settings().SetString("IsAdsEnabled", "ads is disabled");
        ads().isInterFreezed = c.frozen;
        fake_->interstitialAvailable = c.available;
        fake_->calls.clear();
        interCalls_ = 0;
        JoinCounters();
        log.Clear();

        ads().ShowInterstitialAd();
        EXPECT_EQ(log.Texts(), c.lines);
        EXPECT_EQ(interCalls_, 1);
        EXPECT_EQ(ListedCallbacks(), 0u);
        EXPECT_EQ(fake_->Count("LoadInterstitial"), c.loads ? 1 : 0);
        EXPECT_EQ(fake_->Count("ShowInterstitial"), 0);
    }
    // The minimum itself passes.
    runtime.settings().DeleteAll();
    // The level equals the minimum of 3, so the comparison has to let equality through; level 2
    // was refused above.
    runtime.settings().SetInt("CurrentDisplayLevelNumber", 3);
    ads().isInterFreezed = false;
    fake_->interstitialAvailable = true;
    ads().ShowInterstitialAd();
    EXPECT_EQ(fake_->Count("ShowInterstitial"), 1);
}

// In the first case the close that follows a reward must not count as a failure: the reward has
// already emptied the lists, so the close finds nobody to call. In the last case ShowRewardedAd
// itself ends the request, and the outcome function has nothing to do.
TEST_F(AdsManagerTest, RewardedOutcomesRaiseAtMostOneListAndEmptyAllThree) {
    struct Case {
        const char* what;
        std::function<void(FakeAdsImpl&)> outcome;
        int rewarded, failed;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"rewarded, then closed",
         [](FakeAdsImpl& f) {
             f.rewardedRewarded();
             f.rewardedClosed();
         },
         1,
         0,
         {"SHOW REWARDED VIDEO AD", "Rewarded ad rewarded."}},
        {"closed without reward",
         [](FakeAdsImpl& f) { f.rewardedClosed(); },
         0,
         1,
         {"SHOW REWARDED VIDEO AD"}},
        {"show failed",
         [](FakeAdsImpl& f) { f.rewardedShowFailed("boom"); },
         0,
         1,
         {"SHOW REWARDED VIDEO AD", "Rewarded video SHOW failed.Description = boom "}},
        {"not ready", [](FakeAdsImpl&) {}, 0, 1, {"REWARDED VIDEO AD NOT READY"}},
    };
    UseFake();
    LoadLevel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ads().ClearAdEvents();
        rewardedCalls_ = failedCalls_ = interCalls_ = 0;
        JoinCounters();
        // Availability hangs on the case's label, so renaming "not ready" would change what that
        // case tests.
        fake_->rewardedAvailable = std::string(c.what) != "not ready";
        log.Clear();
        ads().ShowRewardedAd("Shop_Coins");
        c.outcome(*fake_);
        EXPECT_EQ(rewardedCalls_, c.rewarded);
        EXPECT_EQ(failedCalls_, c.failed);
        EXPECT_EQ(interCalls_, 0);
        EXPECT_EQ(ListedCallbacks(), 0u);
        EXPECT_EQ(log.Texts(), c.lines);
    }
}

TEST_F(AdsManagerTest, TheLoggingCallbacksRunUntilTheFirstOutcome) {
    UseFake();
    LoadLevel();
    // Raising a list by hand runs its callbacks but leaves them joined, which is why the outcome
    // below can log the first line a second time.
    ads().onInterAdShowedOrFailed.Raise();
    ads().onRewardedAdFailedOrDiscarded.Raise();
    ads().onRewardedAdRewarded.Raise();
    for (const char* line :
         {"onInterAdShowedOrFailed", "onRewardedAdFailedOrDiscarded", "onRewardedAdRewarded"})
        EXPECT_EQ(log.Count(line), 1) << line;

    fake_->interClosed();
    EXPECT_EQ(log.Count("onInterAdShowedOrFailed"), 2);  // raised by the outcome itself
    EXPECT_EQ(ListedCallbacks(), 0u);
    JoinCounters();
    fake_->rewardedRewarded();
    // Still 1 from the manual raise: the interstitial outcome removed the logging callback from
    // this list too, and only the new counter ran.
    EXPECT_EQ(log.Count("onRewardedAdRewarded"), 1);
    EXPECT_EQ(rewardedCalls_, 1);
}

// The lists are shared state: an interstitial's failure empties the rewarded lists as well, so a
// reward arriving afterwards reaches nobody.
TEST_F(AdsManagerTest, AnInterstitialOutcomeDropsAPendingRewardedRequest) {
    UseFake();
    LoadLevel();
    JoinCounters();
    ads().ShowRewardedAd("CoinMultiplicator");
    fake_->interFailedToDisplay("gone");
    EXPECT_TRUE(log.Contains("Interstitial SHOW failed.Description = gone "));
    EXPECT_EQ(interCalls_, 1);
    fake_->rewardedRewarded();
    EXPECT_EQ(rewardedCalls_, 0);
}

// The pauses between a failed load and the next one, for both kinds of ad.
TEST_F(AdsManagerTest, FailedLoadsAreRetriedAfterGrowingPauses) {
    UseFake();
    LoadLevel();
    struct Kind {
        const char* load;
        FakeAdsImpl::ErrorCallback FakeAdsImpl::*fail;
        const char* line;
        int AdsManager::*attempts;
    };
    // Member pointers let one loop drive both kinds: the load to count, the failure to raise, and
    // the manager's counter to read.
    const Kind kinds[] = {
        {"LoadInterstitial", &FakeAdsImpl::interLoadFailed, "Interstitial LOAD failed.Description = no fill ",
         &AdsManager::interRetryAttempt},
        {"LoadBanner", &FakeAdsImpl::bannerLoadFailed, "Banner LOAD failed.Description = no fill ",
         &AdsManager::bannerRetryAttempt},
    };
    Templates::DelayHandler::Instance();  // found once, before the lines are read
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.load);
        std::vector<int> pauses;
        for (int failure = 0; failure < 8; ++failure) {
            log.Clear();
            (fake_->*kind.fail)("no fill");
            EXPECT_EQ(log.Texts(), std::vector<std::string>{kind.line});
            // Counted after the failure, so a load made inside the failure handler would not pass
            // for a delayed retry.
            const int loadsBefore = fake_->Count(kind.load);
            int waited = 0;
            // The limit of 100 seconds lies above the longest expected pause, 64, and keeps a
            // missing retry from looping forever.
            while (fake_->Count(kind.load) == loadsBefore && waited < 100000) {
                WallClock(100);
                waited += 100;
            }
            // Time moves in steps of 100 ms and the division drops the remainder, so pauses are
            // checked in whole seconds: 2000 ms gives 2, and so would 2900.
            pauses.push_back(waited / 1000);
        }
        // The pause doubles from 2 and reaches its ceiling of 64 at the sixth failure, while the
        // attempt counter keeps rising to 8.
        EXPECT_EQ(pauses, (std::vector<int>{2, 4, 8, 16, 32, 64, 64, 64}));
        EXPECT_EQ(ads().*kind.attempts, 8);
    }

    // An interstitial that becomes ready starts the pauses over; the banner's count never does.
    fake_->interReady();
    EXPECT_EQ(ads().interRetryAttempt, 0);
    fake_->interLoadFailed("no fill");
    EXPECT_EQ(ads().interRetryAttempt, 1);
    // Closing an interstitial resets the count too, not just becoming ready.
    fake_->interClosed();
    EXPECT_EQ(ads().interRetryAttempt, 0);
    EXPECT_EQ(ads().bannerRetryAttempt, 8);
}

TEST_F(AdsManagerTest, ARetryRunsEvenAfterTheSceneThatAskedWasUnloaded) {
    UseFake();
    LoadLevel();
    fake_->interLoadFailed("no fill");
    LoadLevel();  // a new level scene; the manager stays
    // Taken after the second scene load, so that only the retry can add to it.
    const int loads = fake_->Count("LoadInterstitial");
    // Exactly the pause after a first failure, 2 seconds.
    WallClock(2000);
    EXPECT_EQ(fake_->Count("LoadInterstitial"), loads + 1);
}

// With the fixture's freeze of 10 seconds, the first freeze alone would end at 10. The second
// starts at 6, so the end moves to 16: still frozen at 15.5, free at 16.5. The checks stay half a
// second clear of the boundary on both sides.
TEST_F(AdsManagerTest, EachNewFreezeRestartsTheFullWaitOnRealTime) {
    UseFake();
    LoadLevel();
    runtime.time().SetTimeScale(0);  // game time stands still; the freeze runs on real time
    fake_->rewardedRewarded();
    EXPECT_TRUE(ads().isInterFreezed);
    Frames(60, 0.1f);  // 6 s
    fake_->interClosed();
    Frames(95, 0.1f);  // 15.5 s after the first freeze, 9.5 s after the second
    EXPECT_TRUE(ads().isInterFreezed);
    Frames(10, 0.1f);
    EXPECT_FALSE(ads().isInterFreezed);
    // The stored wait must be cleared as well when the freeze ends, not just the flag.
    EXPECT_FALSE(ads().freezeInterShow.has_value());
}

TEST_F(AdsManagerTest, TheFirstManagerAndItsStateOutliveSceneLoadsAndLaterOnesStandDown) {
    UseFake();
    LoadLevel();
    AdsManager* first = &ads();
    JoinCounters();
    // A value no startup would set, so finding it later shows that the state was kept and not
    // rebuilt.
    ads().bannerRetryAttempt = 3;
    // Each load adds another manager object; by the end of the loop the search must find only the
    // first.
    for (int level = 0; level < 3; ++level) LoadLevel();
    EXPECT_EQ(runtime.FindObjectsOfType<AdsManager>(), std::vector<AdsManager*>{first});
    EXPECT_EQ(&ads(), first);
    EXPECT_EQ(ads().bannerRetryAttempt, 3);
    EXPECT_EQ(ListedCallbacks(), 6u);
    // The fakes share this counter by reference, so an Initialize on a later manager's
    // implementation would show here even though fake_ points at the first.
    EXPECT_EQ(initializations_, 1);  // the later managers never started their own
    EXPECT_FALSE(log.Contains("В сцене найдено несколько синглтонов."));
}

}  // namespace
