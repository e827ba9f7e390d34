#pragma once
// The default implementation: both kinds of ad are available, showing does nothing, no event is
// ever raised, and no callback is kept.
#include "ads/IAdsImpl.h"

namespace Templates::Ads {

class AdsDummyImpl : public IAdsImpl {
  public:
    void Initialize() override {}
    void LoadInterstitial() override {}
    void LoadBanner() override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    void DestroyBanner() override {}
    void SubscribeToHandleInterstitialAd(Callback, ErrorCallback, ErrorCallback, Callback) override {}
    void SubscribeToHandleRewardedAd(AvailabilityCallback, ErrorCallback, Callback, Callback) override {}
    void SubscribeToHandleBannerAd(ErrorCallback) override {}
    bool IsInterstitialAvailable() override { return true; }
    void ShowInterstitial() override {}
    bool IsRewardedVideoAvailable() override { return true; }
    void ShowRewardedVideo(const std::string&) override {}
};

}  // namespace Templates::Ads
