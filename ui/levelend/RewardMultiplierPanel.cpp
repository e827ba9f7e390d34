#include "ui/levelend/RewardMultiplierPanel.h"

#include <string>

#include "ads/AdsManager.h"
#include "ads/RewardedVideoPlacement.h"
#include "core/DelayHandler.h"
#include "engine/GameObject.h"
#include "engine/serialize/EnumNames.h"
#include "items/wallet/CurrencyType.h"
#include "items/wallet/PlayerWallet.h"
#include "ui/levelend/CoinAnimator.h"
#include "ui/levelend/CurrencyViewer.h"

namespace Templates::UI::RewardMultiplier {

void RewardMultiplierPanel::ShowPanel(int rewardForCurrentLevel, std::function<void()> onPanelClosed) {
    onPanelClosed_ = std::move(onPanelClosed);
    paidOut_ = false;
    RewardedMultiplierIndicator* indicator = multiplierIndicator.Get();
    if (indicator) indicator->gameObject()->SetActive(true);
    _rewardForCurrentLevel = rewardForCurrentLevel;
    if (indicator) indicator->StartCount(this, [this](int value) { UpdateMultiplierValue(value); });
    if (engine::ui::Button* button = getRewardButton.Get())
        button->onClick.Join(this, &RewardMultiplierPanel::TryMultiplyReward);
    engine::Ref<RewardMultiplierPanel> self(this);
    DelayHandler::Instance().DelayedCallCoroutine(showNoThanksDelay, [self] {
        engine::ui::Button* button = self ? self->noThanksButton.Get() : nullptr;
        if (!button) return;
        button->gameObject()->SetActive(true);
        button->onClick.Join(self.Get(), &RewardMultiplierPanel::GetNormalReward);
    });
}

void RewardMultiplierPanel::UpdateMultiplierValue(int value) {
    _currentMultiplierValue = value;
    if (engine::ui::Text* text = coinsText.Get()) text->text = std::to_string(value * _rewardForCurrentLevel);
}

void RewardMultiplierPanel::TryMultiplyReward() {
    if (engine::ui::CanvasGroup* group = getRewardButtonCanvas.Get()) {
        group->alpha = 0.5f;
        group->interactable = false;
    }
    RewardedMultiplierIndicator* indicator = multiplierIndicator.Get();
    if (indicator) indicator->StopCount();
    // Stopped before the needle's first step: take the zone it stands on rather than nothing.
    if (_currentMultiplierValue < 1 && indicator && indicator->indicatorSlider &&
        indicator->indicatorSlider->_angleSlider)
        UpdateMultiplierValue(MultiplierIndicator_Slider::MultiplierForAngle(
            indicator->indicatorSlider->_angleSlider->value()));
    Ads::AdsManager& ads = Ads::AdsManager::Instance();
    ads.onRewardedAdRewarded.Join(this, &RewardMultiplierPanel::GetMultipliedReward);
    ads.onRewardedAdFailedOrDiscarded.Join(this, &RewardMultiplierPanel::GetNormalReward);
    ads.ShowRewardedAd(std::string(*engine::EnumToName(Ads::RewardedVideoPlacement::CoinMultiplicator)));
}

bool RewardMultiplierPanel::TakePayout() {
    if (paidOut_) return false;
    paidOut_ = true;
    return true;
}

void RewardMultiplierPanel::GetNormalReward() {
    if (!TakePayout()) return;
    PlayerWallet::Instance().ChangeCurrency(CurrencyName(CurrencyType::Coin), _rewardForCurrentLevel);
    Close();
}

void RewardMultiplierPanel::GetMultipliedReward() {
    if (!TakePayout()) return;
    PlayerWallet::Instance().ChangeCurrency(CurrencyName(CurrencyType::Coin),
                                            _rewardForCurrentLevel * _currentMultiplierValue);
    engine::Transform* from = coinsMoveFrom.Get();
    engine::Transform* to = CurrencyViewer::Instance().CoinImage();
    if (from && to) CoinAnimator::Instance().SpawnMovingCoins(*from, *to);
    engine::Ref<RewardMultiplierPanel> self(this);
    DelayHandler::Instance().DelayedCallCoroutine(ShowCoinsDelay, [self] {
        if (self) self->Close();
    });
}

void RewardMultiplierPanel::Close() {
    if (RewardedMultiplierIndicator* indicator = multiplierIndicator.Get())
        indicator->gameObject()->SetActive(false);
    if (!onPanelClosed_) return;
    const std::function<void()> closed = onPanelClosed_;
    closed();
}

}  // namespace Templates::UI::RewardMultiplier
