/*
 * Picks the next gift once, on the first frame, then at a showing adds progress to it and branches
 * on its status: a boost offer, an offer to use it, or a delayed close. An accepted offer goes
 * through RequestVideo, which routes the ad's result to a reward step or to Close. Close hides the
 * container and calls the callback stored by ShowPanel.
 */
#include "ui/levelend/GiftProgressUpdatePanel.h"

#include <string>

#include "ads/AdsManager.h"
#include "core/DelayHandler.h"
#include "items/inventory/Inventory.h"

namespace Templates::ItemSystems::GiftSystem::UI {

void GiftProgressUpdatePanel::Start() {
    _panelContainer->SetActive(false);
    giftsQueue_ = &GiftsQueue::Instance();
    if (giftsQueue_->IsAllReceived()) return;
    nextGift_ = giftsQueue_->Next();
    _giftImage->sprite = nextGift_->Icon();
    _giftShadowImage->sprite = nextGift_->Icon();
    // The bar starts at the progress stored so far, so the gain made in ShowPanel is seen as a
    // move from here.
    _nextGiftProgress->Initialize(static_cast<float>(nextGift_->ReceiveProgress()));
}

void GiftProgressUpdatePanel::ShowPanel(std::function<void()> onPanelClosed) {
    onPanelClosed_ = std::move(onPanelClosed);
    _panelContainer->SetActive(true);
    // No gift chosen: all were received when the scene began (or the panel never had its first frame).
    if (!nextGift_ || giftsQueue_->IsAllReceived()) {
        // Closing at once still calls the callback, so whatever follows this panel goes on.
        Close();
        return;
    }
    // Comes before the status is read, so the switch acts on the gift's state after this level's
    // gain.
    nextGift_->IncreaseProgress();
    ShowProgress();
    switch (nextGift_->CurrentStatus()) {
        case GiftItem::GiftStatus::LockedCanBeBoosted:
            _boostPanel->ShowPanel([this] { TryBoostProgress(); }, [this] { Close(); });
            break;
        case GiftItem::GiftStatus::UnlockedToShopForOneVideo:
            OfferToUse();
            break;
        default:
            CloseLater();
    }
}

void GiftProgressUpdatePanel::TryBoostProgress() {
    RequestVideo(_boostPanel, &GiftProgressUpdatePanel::BoostProgress,
                 "Boost " + nextGift_->Name() + " Gift Progress");
}

void GiftProgressUpdatePanel::BoostProgress() {
    nextGift_->BoostProgress();
    ShowProgress();
    // The boost may have completed the gift, so the status is read again. A gift that is still
    // locked gets no second boost offer and closes after the delay.
    if (nextGift_->CurrentStatus() == GiftItem::GiftStatus::UnlockedToShopForOneVideo)
        OfferToUse();
    else
        CloseLater();
}

void GiftProgressUpdatePanel::TryUnlockItemToUse() {
    RequestVideo(_unlockPanel, &GiftProgressUpdatePanel::UnlockItemToUse,
                 "Unlock " + nextGift_->Name() + " Item To Use");
}

void GiftProgressUpdatePanel::UnlockItemToUse() {
    // The inventory item is looked up by the gift's name, so the two must be named alike.
    InventorySystem::Inventory::Instance().GetItem(nextGift_->Name()).UnlockToUse();
    Close();
}

void GiftProgressUpdatePanel::Close() {
    _panelContainer->SetActive(false);
    if (!onPanelClosed_) return;
    // Called through a copy, since the callback may show the panel again and replace the stored
    // one.
    const std::function<void()> closed = onPanelClosed_;
    closed();
}

void GiftProgressUpdatePanel::ShowProgress() {
    _nextGiftProgress->UpdateVisualProgress(static_cast<float>(nextGift_->ReceiveProgress()));
}

void GiftProgressUpdatePanel::OfferToUse() {
    _unlockPanel->ShowPanel([this] { TryUnlockItemToUse(); }, [this] { Close(); });
}

void GiftProgressUpdatePanel::RequestVideo(const engine::Ref<Templates::UI::RewardedPanel>& offer,
                                           void (GiftProgressUpdatePanel::*onReward)(),
                                           const std::string& placementName) {
    offer->HidePanel();
    Ads::AdsManager& ads = Ads::AdsManager::Instance();
    // Both outcomes are joined before the request, so one raised during ShowRewardedAd still finds
    // its handler.
    ads.onRewardedAdFailedOrDiscarded.Join(this, &GiftProgressUpdatePanel::Close);
    ads.onRewardedAdRewarded.Join(this, onReward);
    ads.ShowRewardedAd(placementName);
}

void GiftProgressUpdatePanel::CloseLater() {
    // DelayHandler runs the delay, so the call can come after this panel is gone; the Ref is
    // tested first.
    engine::Ref<GiftProgressUpdatePanel> self(this);
    DelayHandler::Instance().DelayedCallCoroutine(ShowProgressDelay, [self] {
        if (self) self->Close();
    });
}

}  // namespace Templates::ItemSystems::GiftSystem::UI
