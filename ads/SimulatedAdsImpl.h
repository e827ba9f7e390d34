#pragma once
// A pretend ad network for desktop play and tests. Every answer arrives later on the main thread
// through the runtime's wall-clock timers: a load answers after loadMs, an interstitial closes after
// interstitialMs, a rewarded video plays for rewardedMs and then pays out and closes (or only closes
// when skipped, or when its close button ends it early). It can be told to fail loads (no fill: interstitial
// and banner loads fail, no rewarded video is available) or shows, so the retry and failure paths can be
// watched.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ads/IAdsImpl.h"
#include "engine/Event.h"

namespace Templates::Ads {

struct SimulatedAdsOptions {
    int loadMs = 1000;
    int interstitialMs = 3000;
    int rewardedMs = 5000;
    bool failLoads = false;
    bool failShows = false;
    bool skipRewarded = false;
};

class SimulatedAdsImpl : public IAdsImpl {
  public:
    explicit SimulatedAdsImpl(SimulatedAdsOptions options = {});

    // May be changed at any time; it applies from the next request on.
    SimulatedAdsOptions options;

    // The ad a player would be looking at now, and when it ends on the runtime's wall clock.
    struct OnScreen {
        bool rewarded = false;
        std::string placement;
        std::int64_t endsAtMs = 0;
    };

    bool showing() const { return onScreen_.has_value(); }
    const std::optional<OnScreen>& onScreen() const { return onScreen_; }
    // Raised the moment an ad comes on screen or leaves it, so what shows it never lags a frame
    // behind (and never takes a tap meant for the screen below once the ad is gone).
    engine::Event<> OnScreenChanged;
    // The ad's close button: it ends now, and a rewarded video ended early pays nothing.
    void CloseEarly();

    void Initialize() override;
    void LoadInterstitial() override;
    void LoadBanner() override;
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;
    void SubscribeToHandleInterstitialAd(Callback onReady, ErrorCallback onLoadFailed,
                                         ErrorCallback onFailedToDisplay, Callback onClosed) override;
    void SubscribeToHandleRewardedAd(AvailabilityCallback onAvailabilityChanged, ErrorCallback onShowFailed,
                                     Callback onClosed, Callback onRewarded) override;
    void SubscribeToHandleBannerAd(ErrorCallback onLoadFailed) override;
    bool IsInterstitialAvailable() override { return interstitialReady_ && !showing(); }
    void ShowInterstitial() override;
    bool IsRewardedVideoAvailable() override { return !options.failLoads && !showing(); }
    void ShowRewardedVideo(const std::string& placementName) override;

  private:
    // Runs `event` after ms on the main thread, unless this implementation is gone by then.
    void After(int ms, std::function<void()> event);
    // Puts an ad on screen for ms and runs `ended` when it ends by itself, unless closed before.
    void Show(bool rewarded, const std::string& placement, int ms, std::function<void()> ended);
    static void Raise(const Callback& callback) {
        if (callback) callback();
    }
    static void Raise(const ErrorCallback& callback, const std::string& error) {
        if (callback) callback(error);
    }

    struct {
        Callback ready;
        ErrorCallback loadFailed;
        ErrorCallback failedToDisplay;
        Callback closed;
    } interstitial_;
    struct {
        AvailabilityCallback availabilityChanged;
        ErrorCallback showFailed;
        Callback closed;
        Callback rewarded;
    } rewarded_;
    ErrorCallback bannerLoadFailed_;

    bool interstitialReady_ = false;
    bool bannerLoaded_ = false;
    bool bannerVisible_ = false;
    std::optional<OnScreen> onScreen_;
    // Counts the ads shown, so an ad closed early does not end again at its own time.
    unsigned shown_ = 0;
    // Timer callbacks hold it weakly: a destroyed implementation raises nothing.
    std::shared_ptr<SimulatedAdsImpl*> self_;
};

}  // namespace Templates::Ads
