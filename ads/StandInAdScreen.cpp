/*
 * Draws the simulated ad as a panel over the game. Start joins Refresh to OnScreenChanged, and
 * Refresh rebuilds the whole panel from the implementation's current state, keeping none of its
 * own. CloseAd passes the tap to CloseEarly, whose event leads back to Refresh. With no manager
 * above it, or with another implementation, the panel stays hidden and CloseAd does nothing.
 */
#include "ads/StandInAdScreen.h"

#include <string>

#include "ads/AdsManager.h"
#include "ads/SimulatedAdsImpl.h"
#include "engine/Runtime.h"

namespace Templates::Ads {

SimulatedAdsImpl* StandInAdScreen::Simulated() const {
    // Only the manager that lives on has a screen: a later level's copy removed its manager.
    AdsManager* manager = gameObject()->GetComponentInParent<AdsManager>();
    return manager ? dynamic_cast<SimulatedAdsImpl*>(&manager->impl()) : nullptr;
}

void StandInAdScreen::Start() {
    if (SimulatedAdsImpl* simulated = Simulated())
        simulated->OnScreenChanged.Join(this, &StandInAdScreen::Refresh);
    // Sets the panel right from the start, including for an ad that came up before the join.
    Refresh();
}

void StandInAdScreen::Refresh() {
    const SimulatedAdsImpl* simulated = Simulated();
    const SimulatedAdsImpl::OnScreen* ad =
        simulated && simulated->onScreen() ? &*simulated->onScreen() : nullptr;
    if (screen->activeSelf() != (ad != nullptr)) screen->SetActive(ad != nullptr);
    if (!ad) return;
    const std::int64_t left = ad->endsAtMs - runtime().timers().clock().NowMs();
    // Rounds up, so the count reaches 0 only when the time is over: 4001 ms left reads "5 s", 1 ms
    // reads "1 s", and an overdue ad reads "0 s".
    const std::string seconds = std::to_string(left <= 0 ? 0 : (left + 999) / 1000) + " s";
    kindText->text = ad->rewarded ? "Rewarded video\n" + ad->placement : "Interstitial";
    countdownText->text = (ad->rewarded ? "Reward in " : "Closes in ") + seconds;
    closeText->text = ad->rewarded ? "SKIP (NO REWARD)" : "CLOSE";
}

void StandInAdScreen::CloseAd() {
    if (SimulatedAdsImpl* simulated = Simulated()) simulated->CloseEarly();
}

}  // namespace Templates::Ads
