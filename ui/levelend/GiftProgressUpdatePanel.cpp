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
    _giftsQueue = &GiftsQueue::Instance();
    if (_giftsQueue->IsAllReceived()) return;
    _nextGift = _giftsQueue->Next();
    SetPicture(_giftImage, _nextGift->Icon());
    SetPicture(_giftShadowImage, _nextGift->Icon());
    if (NextGiftProgressBar* bar = _nextGiftProgress.Get())
        bar->Initialize(static_cast<float>(_nextGift->ReceiveProgress()));
}

void GiftProgressUpdatePanel::ShowPanel(std::function<void()> onPanelClosed) {
    _onPanelClosed = std::move(onPanelClosed);
    SetShown(_panelContainer, true);
    // No gift chosen: all were received when the scene began (or the panel never had its first frame).
    if (!_nextGift || !_giftsQueue || _giftsQueue->IsAllReceived()) {
        Close();
        return;
    }
    _nextGift->IncreaseProgress();
    ShowProgress();
    switch (_nextGift->CurrentStatus()) {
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
                 "Boost " + _nextGift->Name() + " Gift Progress");
}

void GiftProgressUpdatePanel::BoostProgress() {
    _nextGift->BoostProgress();
    ShowProgress();
    if (_nextGift->CurrentStatus() == GiftItem::GiftStatus::UnlockedToShopForOneVideo)
        OfferToUse();
    else
        CloseLater();
}

void GiftProgressUpdatePanel::TryUnlockItemToUse() {
    RequestVideo(_unlockPanel, &GiftProgressUpdatePanel::UnlockItemToUse,
                 "Unlock " + _nextGift->Name() + " Item To Use");
}

void GiftProgressUpdatePanel::UnlockItemToUse() {
    InventorySystem::Inventory::Instance().GetItem(_nextGift->Name()).UnlockToUse();
    Close();
}

void GiftProgressUpdatePanel::Close() {
    SetShown(_panelContainer, false);
    if (!_onPanelClosed) return;
    const std::function<void()> closed = _onPanelClosed;
    closed();
}

void GiftProgressUpdatePanel::ShowProgress() {
    if (NextGiftProgressBar* bar = _nextGiftProgress.Get())
        bar->UpdateVisualProgress(static_cast<float>(_nextGift->ReceiveProgress()));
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
