#pragma once
// The one service the game asks for ads. It talks to an exchangeable IAdsImpl and adds the game's
// rules: a stored switch that turns interstitials and the banner off for good, a lowest level for
// interstitials, a freeze after each interstitial and each paid-out rewarded video, retries with a
// growing pause after failed loads, and three callback lists that are emptied after every outcome.
#include <memory>
#include <optional>
#include <string>

#include "ads/IAdsImpl.h"
#include "core/Singleton.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Templates::Ads {

class AdsManager : public Singleton<AdsManager> {
  public:
    // Built with the implementation chosen by SelectAdsImpl: AdsDummyImpl unless the app says otherwise.
    AdsManager();
    ~AdsManager() override;

    // Seconds of real time interstitials stay frozen; set on the scene object.
    float interFreezeTime = 0;
    // Lowest displayed level number at which an interstitial may show; set on the scene object.
    int minLevelToShowInter = 0;

    engine::Event<> onInterAdShowedOrFailed;
    engine::Event<> onRewardedAdFailedOrDiscarded;
    engine::Event<> onRewardedAdRewarded;

    bool isInterFreezed = false;
    // The running freeze routine, by its number; none when no freeze runs.
    std::optional<unsigned> freezeInterShow;
    int interRetryAttempt = 0;
    int bannerRetryAttempt = 0;

    static constexpr const char* PrefsIsAdsEnabled = "IsAdsEnabled";

    template <class V>
    void Fields(V& v) {
        v("interFreezeTime", interFreezeTime);
        v("minLevelToShowInter", minLevelToShowInter);
    }

    void Awake() override;

    bool AdsEnabled() const;
    void DisableInterAndBannerAds();
    void InitializeAds();
    void LoadBanner();
    void LoadInterstitial();
    void ShowInterstitialAd();
    void ShowRewardedAd(const std::string& placementName);
    bool IsRewardedReady();
    void ClearAdEvents();
    void CallInterShownOrFailedAndClearEvents();

    void OnInterstitialAdLoadFailedEvent(const std::string& error);
    void OnInterstitialAdFailedToDisplayEvent(const std::string& error);
    void OnInterstitialAdClosedEvent();
    void OnRewardedVideoAvailabilityChangedEvent(bool available);
    void OnRewardedVideoAdShowFailedEvent(const std::string& error);
    void OnRewardedVideoAdClosedEvent();
    void OnRewardedVideoAdRewardedEvent();
    void OnBannerAdLoadFailed(const std::string& error);

    void SubscribeToHandleInterstitialAd();
    void SubscribeToHandleRewardedAd();
    void SubscribeToHandleBannerAd();
    void FreezeInterShow();

    static void DebugAdError(const std::string& message = "");
    static void DebugAdSuccess(const std::string& message = "");

    IAdsImpl& impl() { return *impl_; }

  private:
    engine::Routine FreezeRoutine(unsigned id);
    // Counts the failure and asks for `load` again after 2^min(6, attempts) seconds of wall clock.
    void RetryLater(int& attempt, void (AdsManager::*load)());
    void RaiseFailedOrDiscardedAndClear();

    std::unique_ptr<IAdsImpl> impl_;
    unsigned freezesStarted_ = 0;
    // The manager kept alive across scene loads.
    static inline engine::Ref<AdsManager> kept_;
};

}  // namespace Templates::Ads
