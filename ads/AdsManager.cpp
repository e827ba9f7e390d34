/*
 * Stands between the game and the ads implementation: requests go through the game's rules to
 * impl_, and its answers come back through the callbacks joined in Awake. The outcome of a show
 * raises one callback list and then clears all three, so callers join their callbacks anew before
 * each request. Failed loads are asked for again after a growing pause. A closed interstitial or a
 * paid-out video starts a freeze during which ShowInterstitialAd refuses.
 */
#include "ads/AdsManager.h"

#include <algorithm>
#include <limits>

#include "ads/AdsImplSelection.h"
#include "core/DelayHandler.h"
#include "core/LevelManager.h"
#include "engine/FormatShortest.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace Templates::Ads {

namespace {

// The logging callbacks every manager starts with: one token each, shared by all managers.
struct LoggingCallback {
    const char* line;
    void operator()() const { engine::Log::Info(line); }
};
const LoggingCallback kInterShowedOrFailed{"onInterAdShowedOrFailed"};
const LoggingCallback kRewardedFailedOrDiscarded{"onRewardedAdFailedOrDiscarded"};
const LoggingCallback kRewarded{"onRewardedAdRewarded"};

void JoinLogging(engine::Event<>& list, const LoggingCallback& callback) {
    list.Join(&callback, callback);
}

// A float in the shortest form that reads back the same: 3 → "3", 2.5 → "2.5".
std::string GeneralNumber(float value) {
    return engine::FormatShortest(value);
}

}  // namespace

AdsManager::AdsManager() : impl_(CreateAdsImpl()) {
    JoinLogging(onInterAdShowedOrFailed, kInterShowedOrFailed);
    JoinLogging(onRewardedAdFailedOrDiscarded, kRewardedFailedOrDiscarded);
    JoinLogging(onRewardedAdRewarded, kRewarded);
}

AdsManager::~AdsManager() = default;

void AdsManager::Awake() {
    // Every level scene may carry a manager, but the first one lives on for the whole run; a later
    // one removes itself rather than keep a second set of subscriptions and loads alive.
    if (kept_ && kept_.Get() != this) {
        runtime().Destroy(this);
        return;
    }
    kept_ = this;
    runtime().DontDestroyOnLoad(gameObject());
    // Callbacks must be in place before InitializeAds, because an implementation may answer
    // Initialize with an availability event. The rewarded ones are joined even when ads are
    // disabled, since the stored switch covers only interstitials and the banner.
    SubscribeToHandleRewardedAd();
    if (AdsEnabled()) {
        SubscribeToHandleBannerAd();
        SubscribeToHandleInterstitialAd();
    }
    InitializeAds();
}

bool AdsManager::AdsEnabled() const {
    // Only the presence of the key counts, so whatever text is stored under it means disabled.
    return !runtime().settings().HasKey(PrefsIsAdsEnabled);
}

// The banner is taken down at once, while an interstitial that is already loaded is held back by
// the AdsEnabled check in ShowInterstitialAd.
void AdsManager::DisableInterAndBannerAds() {
    runtime().settings().SetString(PrefsIsAdsEnabled, "ads is disabled");
    impl_->DestroyBanner();
}

void AdsManager::InitializeAds() {
    impl_->Initialize();
    if (AdsEnabled()) {
        LoadBanner();
        LoadInterstitial();
    }
}

void AdsManager::LoadBanner() {
    impl_->LoadBanner();
}

void AdsManager::LoadInterstitial() {
    impl_->LoadInterstitial();
}

// Every refusal raises onInterAdShowedOrFailed before returning, so a caller that waits on it to
// go on with the game is not left hanging. On the path that shows the ad, raising is left to the
// closed and failed-to-display callbacks.
void AdsManager::ShowInterstitialAd() {
    if (!impl_->IsInterstitialAvailable()) {
        DebugAdError("INTERSTITIAL AD NOT AVAILABLE");
        CallInterShownOrFailedAndClearEvents();
        LoadInterstitial();
        return;
    }
    // The limit itself passes: with minLevelToShowInter at 3, displayed level 2 is refused and
    // level 3 may show.
    if (LevelManager::Instance().CurrentDisplayLevelNumber() < minLevelToShowInter) {
        DebugAdError("CAN NOT SHOW INTERSTITIAL AD");
        CallInterShownOrFailedAndClearEvents();
        LoadInterstitial();
        return;
    }
    if (AdsEnabled() && !isInterFreezed) {
        DebugAdSuccess("SHOW INTERSTITIAL AD");
        impl_->ShowInterstitial();
        return;
    }
    // Both reasons can hold at once; each is then logged, but the list is raised a single time.
    if (isInterFreezed)
        DebugAdError("INTERSTITIAL AD FREEZED (freeze time == " + GeneralNumber(interFreezeTime) + ")");
    if (!AdsEnabled()) DebugAdError("INTERSTITIAL AD DISABLED");
    CallInterShownOrFailedAndClearEvents();
}

void AdsManager::ShowRewardedAd(const std::string& placementName) {
    if (IsRewardedReady()) {
        DebugAdSuccess("SHOW REWARDED VIDEO AD");
        impl_->ShowRewardedVideo(placementName);
        return;
    }
    // A refused request ends in the same list as a video that fails to show or closes unpaid, so
    // the caller has one place to handle "no reward".
    DebugAdError("REWARDED VIDEO AD NOT READY");
    RaiseFailedOrDiscardedAndClear();
}

bool AdsManager::IsRewardedReady() {
    return impl_->IsRewardedVideoAvailable();
}

// Empties all three lists whichever was raised, so no callback of one request can fire for a later
// ad. The logging callbacks joined in the constructor go with the first clear too.
void AdsManager::ClearAdEvents() {
    onInterAdShowedOrFailed.Clear();
    onRewardedAdFailedOrDiscarded.Clear();
    onRewardedAdRewarded.Clear();
}

void AdsManager::CallInterShownOrFailedAndClearEvents() {
    if (!onInterAdShowedOrFailed.Empty()) onInterAdShowedOrFailed.Raise();
    // Clearing comes after the raise, so a callback joined from inside the raise is dropped as
    // well; a follow-up request has to join once this has returned.
    ClearAdEvents();
}

void AdsManager::RaiseFailedOrDiscardedAndClear() {
    if (!onRewardedAdFailedOrDiscarded.Empty()) onRewardedAdFailedOrDiscarded.Raise();
    ClearAdEvents();
}

void AdsManager::OnInterstitialAdLoadFailedEvent(const std::string& error) {
    DebugAdError("Interstitial LOAD failed.Description = " + error + " ");
    RetryLater(interRetryAttempt, &AdsManager::LoadInterstitial);
}

void AdsManager::OnBannerAdLoadFailed(const std::string& error) {
    DebugAdError("Banner LOAD failed.Description = " + error + " ");
    RetryLater(bannerRetryAttempt, &AdsManager::LoadBanner);
}

void AdsManager::RetryLater(int& attempt, void (AdsManager::*load)()) {
    // The count stops at the largest int instead of overflowing, and the shift below is capped at
    // 6. The first failure in a row therefore waits 2 seconds, the second 4, the third 8, and from
    // the sixth on 64.
    attempt = attempt < std::numeric_limits<int>::max() ? attempt + 1 : attempt;
    const float pause = static_cast<float>(1 << std::min(6, attempt));
    // The manager outlives scenes, but not necessarily the wait.
    engine::Ref<AdsManager> self(this);
    DelayHandler::Instance().DelayedCallAsync(pause, [self, load] {
        if (self) (self.Get()->*load)();
    });
}

// The show has ended without an ad, so the waiting caller is released first and a fresh
// interstitial is requested afterwards. No freeze starts, as the player saw nothing.
void AdsManager::OnInterstitialAdFailedToDisplayEvent(const std::string& error) {
    DebugAdError("Interstitial SHOW failed.Description = " + error + " ");
    CallInterShownOrFailedAndClearEvents();
    LoadInterstitial();
}

void AdsManager::OnInterstitialAdClosedEvent() {
    interRetryAttempt = 0;
    DebugAdSuccess("Interstitial ad showed.");
    CallInterShownOrFailedAndClearEvents();
    LoadInterstitial();
    // The freeze runs from the closing of the ad, so the time it spent on screen does not count
    // towards interFreezeTime.
    FreezeInterShow();
}

void AdsManager::OnRewardedVideoAvailabilityChangedEvent(bool available) {
    DebugAdSuccess(available ? "Rewarded ad available." : "Rewarded ad not available");
}

void AdsManager::OnRewardedVideoAdShowFailedEvent(const std::string& error) {
    DebugAdError("Rewarded video SHOW failed.Description = " + error + " ");
    RaiseFailedOrDiscardedAndClear();
}

// Also arrives after a video that paid out. By then OnRewardedVideoAdRewardedEvent has cleared the
// lists, so the callbacks joined for that show are not told of a discard as well. This depends on
// rewarded coming before closed: the other way round, the clear here would drop the reward
// callback.
void AdsManager::OnRewardedVideoAdClosedEvent() {
    RaiseFailedOrDiscardedAndClear();
}

void AdsManager::OnRewardedVideoAdRewardedEvent() {
    DebugAdSuccess("Rewarded ad rewarded.");
    if (!onRewardedAdRewarded.Empty()) onRewardedAdRewarded.Raise();
    ClearAdEvents();
    // A paid-out video holds back interstitials too; a skipped or failed one does not.
    FreezeInterShow();
}

void AdsManager::SubscribeToHandleInterstitialAd() {
    // The callbacks hold a bare this because the manager owns impl_; an implementation must
    // therefore raise nothing once it is destroyed. The first one runs when a load succeeds and
    // resets the count, so the next failure waits 2 seconds again.
    impl_->SubscribeToHandleInterstitialAd(
        [this] { interRetryAttempt = 0; },
        [this](const std::string& error) { OnInterstitialAdLoadFailedEvent(error); },
        [this](const std::string& error) { OnInterstitialAdFailedToDisplayEvent(error); },
        [this] { OnInterstitialAdClosedEvent(); });
}

void AdsManager::SubscribeToHandleRewardedAd() {
    impl_->SubscribeToHandleRewardedAd(
        [this](bool available) { OnRewardedVideoAvailabilityChangedEvent(available); },
        [this](const std::string& error) { OnRewardedVideoAdShowFailedEvent(error); },
        [this] { OnRewardedVideoAdClosedEvent(); }, [this] { OnRewardedVideoAdRewardedEvent(); });
}

void AdsManager::SubscribeToHandleBannerAd() {
    impl_->SubscribeToHandleBannerAd([this](const std::string& error) { OnBannerAdLoadFailed(error); });
}

void AdsManager::FreezeInterShow() {
    isInterFreezed = true;
    // Starting a new freeze stops the running one: only the newest routine may end the freeze.
    const unsigned id = ++freezesStarted_;
    freezeInterShow = id;
    StartCoroutine(FreezeRoutine(id));
}

engine::Routine AdsManager::FreezeRoutine(unsigned id) {
    co_await engine::WaitForSecondsRealtime{interFreezeTime};
    // With a freeze time of 10 seconds and freezes started at 0 and 4, routine 1 wakes at 10,
    // finds number 2 stored and leaves the flag set; routine 2 wakes at 14 and ends the freeze.
    if (freezeInterShow != id) co_return;
    isInterFreezed = false;
    freezeInterShow.reset();
}

void AdsManager::DebugAdError(const std::string& message) {
    engine::Log::Info(message);
}

void AdsManager::DebugAdSuccess(const std::string& message) {
    engine::Log::Info(message);
}

}  // namespace Templates::Ads
