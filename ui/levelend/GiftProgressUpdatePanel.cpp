#include "ui/levelend/GiftProgressUpdatePanel.h"

#include <string>

#include "ads/AdsManager.h"
#include "core/DelayHandler.h"
#include "items/inventory/Inventory.h"

namespace Templates::ItemSystems::GiftSystem::UI {

namespace {
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
void SetPicture(const engine::Ref<engine::ui::Image>& image, const std::string& picture) {
    if (image) image->sprite = picture;
}
}  // namespace

void GiftProgressUpdatePanel::Start() {
    SetShown(_panelContainer, false);
    giftsQueue_ = &GiftsQueue::Instance();
    if (giftsQueue_->IsAllReceived()) return;
    nextGift_ = giftsQueue_->Next();
    SetPicture(_giftImage, nextGift_->Icon());
    SetPicture(_giftShadowImage, nextGift_->Icon());
    if (NextGiftProgressBar* bar = _nextGiftProgress.Get())
        bar->Initialize(static_cast<float>(nextGift_->ReceiveProgress()));
}

void GiftProgressUpdatePanel::ShowPanel(std::function<void()> onPanelClosed) {
    onPanelClosed_ = std::move(onPanelClosed);
    SetShown(_panelContainer, true);
    // No gift chosen: all were received when the scene began (or the panel never had its first frame).
    if (!nextGift_ || !giftsQueue_ || giftsQueue_->IsAllReceived()) {
        Close();
        return;
    }
    nextGift_->IncreaseProgress();
    ShowProgress();
    switch (nextGift_->CurrentStatus()) {
        case GiftItem::GiftStatus::LockedCanBeBoosted:
            if (_boostPanel) _boostPanel->ShowPanel([this] { TryBoostProgress(); }, [this] { Close(); });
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
    InventorySystem::Inventory::Instance().GetItem(nextGift_->Name()).UnlockToUse();
    Close();
}

void GiftProgressUpdatePanel::Close() {
    SetShown(_panelContainer, false);
    if (!onPanelClosed_) return;
    const std::function<void()> closed = onPanelClosed_;
    closed();
}

void GiftProgressUpdatePanel::ShowProgress() {
    if (NextGiftProgressBar* bar = _nextGiftProgress.Get())
        bar->UpdateVisualProgress(static_cast<float>(nextGift_->ReceiveProgress()));
}

void GiftProgressUpdatePanel::OfferToUse() {
    if (_unlockPanel) _unlockPanel->ShowPanel([this] { TryUnlockItemToUse(); }, [this] { Close(); });
}

void GiftProgressUpdatePanel::RequestVideo(const engine::Ref<Templates::UI::RewardedPanel>& offer,
                                           void (GiftProgressUpdatePanel::*onReward)(),
                                           const std::string& placementName) {
    if (offer) offer->HidePanel();
    Ads::AdsManager& ads = Ads::AdsManager::Instance();
    ads.onRewardedAdFailedOrDiscarded.Join(this, &GiftProgressUpdatePanel::Close);
    ads.onRewardedAdRewarded.Join(this, onReward);
    ads.ShowRewardedAd(placementName);
}

void GiftProgressUpdatePanel::CloseLater() {
    engine::Ref<GiftProgressUpdatePanel> self(this);
    DelayHandler::Instance().DelayedCallCoroutine(ShowProgressDelay, [self] {
        if (self) self->Close();
    });
}

}  // namespace Templates::ItemSystems::GiftSystem::UI
