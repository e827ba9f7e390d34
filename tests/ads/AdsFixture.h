#pragma once
// A level scene with the hub, the level manager, the delayed-call service and an ads manager whose
// implementation is a recording fake (or whatever a test selects); the wall clock is manual.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdsImplSelection.h"
#include "ads/AdsManager.h"
#include "core/DelayHandler.h"
#include "core/LevelManager.h"
#include "core/Observer.h"
#include "engine/Clock.h"
#include "support/RuntimeFixture.h"

namespace test_support {

using Templates::Ads::AdsManager;
using Templates::Ads::IAdsImpl;

// Records every request with the wall-clock time it came at; tests raise its events by hand.
class FakeAdsImpl : public IAdsImpl {
  public:
    struct Call {
        std::string what;
        std::int64_t atMs;
    };
    FakeAdsImpl(const engine::Clock& clock, int& initializations)
        : clock_(clock), initializations_(initializations) {}

    std::vector<Call> calls;
    bool interstitialAvailable = true;
    bool rewardedAvailable = true;
    Callback interReady, interClosed, rewardedClosed, rewardedRewarded;
    ErrorCallback interLoadFailed, interFailedToDisplay, rewardedShowFailed, bannerLoadFailed;
    AvailabilityCallback rewardedAvailability;

    int Count(const std::string& what) const {
        int n = 0;
        for (const Call& c : calls) n += c.what == what;
        return n;
    }

    void Initialize() override {
        Record("Initialize");
        ++initializations_;
    }
    void LoadInterstitial() override { Record("LoadInterstitial"); }
    void LoadBanner() override { Record("LoadBanner"); }
    void ShowBanner() override { Record("ShowBanner"); }
    void HideBanner() override { Record("HideBanner"); }
    void DestroyBanner() override { Record("DestroyBanner"); }
    void SubscribeToHandleInterstitialAd(Callback ready, ErrorCallback loadFailed,
                                         ErrorCallback failedToDisplay, Callback closed) override {
        Record("SubscribeToHandleInterstitialAd");
        interReady = std::move(ready);
        interLoadFailed = std::move(loadFailed);
        interFailedToDisplay = std::move(failedToDisplay);
        interClosed = std::move(closed);
    }
    void SubscribeToHandleRewardedAd(AvailabilityCallback availability, ErrorCallback showFailed,
                                     Callback closed, Callback rewarded) override {
        Record("SubscribeToHandleRewardedAd");
        rewardedAvailability = std::move(availability);
        rewardedShowFailed = std::move(showFailed);
        rewardedClosed = std::move(closed);
        rewardedRewarded = std::move(rewarded);
    }
    void SubscribeToHandleBannerAd(ErrorCallback loadFailed) override {
        Record("SubscribeToHandleBannerAd");
        bannerLoadFailed = std::move(loadFailed);
    }
    bool IsInterstitialAvailable() override { return interstitialAvailable; }
    void ShowInterstitial() override { Record("ShowInterstitial"); }
    bool IsRewardedVideoAvailable() override { return rewardedAvailable; }
    void ShowRewardedVideo(const std::string& placementName) override {
        Record("ShowRewardedVideo " + placementName);
    }

  private:
    void Record(std::string what) { calls.push_back({std::move(what), clock_.NowMs()}); }
    const engine::Clock& clock_;
    int& initializations_;
};

class AdsFixture : public ::testing::Test, public RuntimeFixture {
  protected:
    // The first manager's implementation: the one that lives on.
    FakeAdsImpl* fake_ = nullptr;
    int initializations_ = 0;
    float freezeTime_ = 10;
    int minLevel_ = 1;
    int changes_ = 0;
    int interCalls_ = 0, failedCalls_ = 0, rewardedCalls_ = 0;
    // What a test puts under the ads manager's object.
    std::function<void(engine::Runtime&, engine::GameObject&)> addToAds_;

    void TearDown() override { Templates::Ads::SetAdsImplFactory(nullptr); }

    void UseFake() {
        Templates::Ads::SetAdsImplFactory([this] {
            auto impl = std::make_unique<FakeAdsImpl>(clock, initializations_);
            if (!fake_) fake_ = impl.get();
            return impl;
        });
    }

    // The level scene; every load brings an ads manager, as the game's level scenes do.
    void LoadLevel() {
        LoadScene("Level", [this](engine::Runtime& rt) {
            engine::GameObject* services = rt.CreateGameObject("Services");
            services->AddComponent<Templates::Observer>();
            services->AddComponent<Templates::LevelManager>();
            services->AddComponent<Templates::DelayHandler>();
            engine::GameObject* adsObject = rt.CreateGameObject("Ads");
            auto* ads = adsObject->AddComponent<AdsManager>();
            ads->interFreezeTime = freezeTime_;
            ads->minLevelToShowInter = minLevel_;
            if (addToAds_) addToAds_(rt, *adsObject);
        });
        Frames(1);
    }
    AdsManager& ads() { return AdsManager::Instance(); }

    // Joins counters to the three lists, as a screen asking for an ad does.
    void JoinCounters() {
        ads().onInterAdShowedOrFailed.Join(this, [this] { ++interCalls_; });
        ads().onRewardedAdFailedOrDiscarded.Join(this, [this] { ++failedCalls_; });
        ads().onRewardedAdRewarded.Join(this, [this] { ++rewardedCalls_; });
    }
    std::size_t ListedCallbacks() {
        return ads().onInterAdShowedOrFailed.Count() + ads().onRewardedAdFailedOrDiscarded.Count() +
               ads().onRewardedAdRewarded.Count();
    }

    // Advances the wall clock by ms and runs one frame of no length, so due timers fire.
    void WallClock(std::int64_t ms) {
        clock.Advance(ms);
        runtime.Step(0);
    }
};

}  // namespace test_support
