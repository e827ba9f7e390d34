#pragma once
// An ads implementation. It answers through the callbacks it is given, always on the main thread:
// after ShowRewardedVideo, rewarded (when earned) and then closed, or show failed; after
// ShowInterstitial, closed or failed to display; after LoadInterstitial, ready or load failed;
// after a failed LoadBanner, banner load failed.
#include <functional>
#include <string>

namespace Templates::Ads {

class IAdsImpl {
  public:
    using Callback = std::function<void()>;
    using ErrorCallback = std::function<void(const std::string& error)>;
    using AvailabilityCallback = std::function<void(bool available)>;

    virtual ~IAdsImpl() = default;

    virtual void Initialize() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void LoadBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual void SubscribeToHandleInterstitialAd(Callback onInterstitialAdReadyEvent,
                                                 ErrorCallback onInterstitialAdLoadFailedEvent,
                                                 ErrorCallback onInterstitialAdFailedToDisplayEvent,
                                                 Callback onInterstitialAdClosedEvent) = 0;
    virtual void SubscribeToHandleRewardedAd(AvailabilityCallback onRewardedVideoAvailabilityChangedEvent,
                                             ErrorCallback onRewardedVideoAdShowFailedEvent,
                                             Callback onRewardedVideoAdClosedEvent,
                                             Callback onRewardedVideoAdRewardedEvent) = 0;
    virtual void SubscribeToHandleBannerAd(ErrorCallback onBannerLoadFailedEvent) = 0;
    virtual bool IsInterstitialAvailable() = 0;
    virtual void ShowInterstitial() = 0;
    virtual bool IsRewardedVideoAvailable() = 0;
    virtual void ShowRewardedVideo(const std::string& placementName) = 0;
};

}  // namespace Templates::Ads
