/*
 * Plays an ad network with timers: each request is checked at once, but its answer is posted
 * through After and reaches the subscriber's callbacks later. Loads set the ready flags that the
 * show calls and availability checks read. Show puts one ad at a time in onScreen_, and either its
 * timer or CloseEarly takes it off; OnScreenChanged is raised on both changes. Subscribing again
 * replaces the earlier callbacks.
 */
#include "ads/SimulatedAdsImpl.h"

#include "engine/Log.h"
#include "engine/Runtime.h"

namespace Templates::Ads {

namespace {
void Say(const std::string& text) {
    engine::Log::Info("[Simulated ads] " + text);
}
// Cuts to tenths without rounding: 2590 ms gives "2.5 s".
std::string Seconds(int ms) {
    return std::to_string(ms / 1000) + "." + std::to_string(ms % 1000 / 100) + " s";
}
}  // namespace

SimulatedAdsImpl::SimulatedAdsImpl(SimulatedAdsOptions o)
    : options(o), self_(std::make_shared<SimulatedAdsImpl*>(this)) {}

void SimulatedAdsImpl::After(int ms, std::function<void()> event) {
    // Events capture a bare this, so the weak pointer has to be checked before they run: once
    // self_ is gone with its owner, the lock fails and the event is dropped.
    std::weak_ptr<SimulatedAdsImpl*> alive = self_;
    engine::Runtime::Current().timers().Post(ms, [alive, event = std::move(event)] {
        if (alive.lock()) event();
    });
}

void SimulatedAdsImpl::Initialize() {
    Say("initialised");
    After(0, [this] {
        if (rewarded_.availabilityChanged) rewarded_.availabilityChanged(!options.failLoads);
    });
}

void SimulatedAdsImpl::LoadInterstitial() {
    // Taken at the request, so changing the options while a load is pending does not alter its
    // answer.
    const bool fail = options.failLoads;
    After(options.loadMs, [this, fail] {
        // The flag is set before the callback runs, so a subscriber that asks for availability
        // inside it gets the new state. A failed load also withdraws an interstitial loaded
        // earlier.
        interstitialReady_ = !fail;
        if (fail)
            Raise(interstitial_.loadFailed, "simulated no fill");
        else
            Raise(interstitial_.ready);
    });
}

void SimulatedAdsImpl::LoadBanner() {
    const bool fail = options.failLoads;
    After(options.loadMs, [this, fail] {
        bannerLoaded_ = !fail;
        // A successful banner load has no callback; it shows only in bannerLoaded_.
        if (fail) Raise(bannerLoadFailed_, "simulated no fill");
    });
}

void SimulatedAdsImpl::ShowBanner() {
    // A call made before the load has finished is not remembered and has to be repeated.
    bannerVisible_ = bannerLoaded_;
    if (bannerVisible_) Say("banner shown");
}

void SimulatedAdsImpl::HideBanner() {
    bannerVisible_ = false;
}

void SimulatedAdsImpl::DestroyBanner() {
    bannerVisible_ = false;
    bannerLoaded_ = false;
}

void SimulatedAdsImpl::SubscribeToHandleInterstitialAd(Callback onReady, ErrorCallback onLoadFailed,
                                                       ErrorCallback onFailedToDisplay, Callback onClosed) {
    interstitial_ = {std::move(onReady), std::move(onLoadFailed), std::move(onFailedToDisplay),
                     std::move(onClosed)};
}

void SimulatedAdsImpl::SubscribeToHandleRewardedAd(AvailabilityCallback onAvailabilityChanged,
                                                   ErrorCallback onShowFailed, Callback onClosed,
                                                   Callback onRewarded) {
    rewarded_ = {std::move(onAvailabilityChanged), std::move(onShowFailed), std::move(onClosed),
                 std::move(onRewarded)};
}

void SimulatedAdsImpl::SubscribeToHandleBannerAd(ErrorCallback onLoadFailed) {
    bannerLoadFailed_ = std::move(onLoadFailed);
}

void SimulatedAdsImpl::ShowInterstitial() {
    if (showing() || !interstitialReady_ || options.failShows) {
        // The reason is settled now, because the other ad may be gone when the timer runs. A
        // refusal leaves interstitialReady_ as it was, so a loaded interstitial can still be shown
        // later.
        const std::string why = showing()             ? "another ad is on screen"
                                : !interstitialReady_ ? "no interstitial loaded"
                                                      : "simulated show failure";
        After(0, [this, why] { Raise(interstitial_.failedToDisplay, why); });
        return;
    }
    interstitialReady_ = false;  // a shown interstitial is used up
    Say("interstitial on screen for " + Seconds(options.interstitialMs));
    Show(false, "", options.interstitialMs, [this] { Raise(interstitial_.closed); });
}

void SimulatedAdsImpl::ShowRewardedVideo(const std::string& placementName) {
    // Rewarded videos have no load step: unless loads are told to fail, one is available whenever
    // the screen is free.
    if (showing() || options.failLoads || options.failShows) {
        const std::string why = showing()           ? "another ad is on screen"
                                : options.failLoads ? "no rewarded video available"
                                                    : "simulated show failure";
        After(0, [this, why] { Raise(rewarded_.showFailed, why); });
        return;
    }
    const bool skip = options.skipRewarded;
    Say("rewarded video " + placementName + " playing for " + Seconds(options.rewardedMs) +
        (skip ? ", will be skipped" : ""));
    Show(true, placementName, options.rewardedMs, [this, skip] {
        // Rewarded comes before closed; callbacks may change what they see, so each is read afresh.
        if (!skip) Raise(rewarded_.rewarded);
        Raise(rewarded_.closed);
    });
}

void SimulatedAdsImpl::Show(bool rewarded, const std::string& placement, int ms,
                            std::function<void()> ended) {
    const unsigned id = ++shown_;
    onScreen_ = OnScreen{rewarded, placement, engine::Runtime::Current().timers().clock().NowMs() + ms};
    OnScreenChanged.Raise();
    After(ms, [this, id, ended = std::move(ended)] {
        // If ad 1 is due to end at 5000 ms, is closed at 2000 and ad 2 starts at 3000, the timer
        // of ad 1 finds shown_ at 2 and leaves ad 2 alone. The second test covers an early close
        // with no new ad since.
        if (shown_ != id || !onScreen_) return;  // closed early
        // The screen is freed before anyone is told, so a callback run by ended may ask for the
        // next ad straight away.
        onScreen_.reset();
        OnScreenChanged.Raise();
        ended();
    });
}

void SimulatedAdsImpl::CloseEarly() {
    if (!onScreen_) return;
    // Copied out because the reset destroys the ad's data, while the log line and the posted
    // callback still need its kind.
    const bool rewarded = onScreen_->rewarded;
    onScreen_.reset();
    OnScreenChanged.Raise();
    Say(rewarded ? "rewarded video closed early: no reward" : "interstitial closed");
    // Only closed is raised; the ended function held by the timer, which would pay the reward, no
    // longer runs.
    After(0, [this, rewarded] { Raise(rewarded ? rewarded_.closed : interstitial_.closed); });
}

}  // namespace Templates::Ads
