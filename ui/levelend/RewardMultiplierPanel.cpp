/*
 * Runs one reward round: ShowPanel clears the payout flag and starts the indicator, whose callback
 * keeps the current multiplier and the coin label up to date. The buttons and the ad's results
 * lead to GetNormalReward or GetMultipliedReward, and TakePayout lets only the first of them pay.
 * Both end in Close, the multiplied one after a delay, and Close hides the indicator and calls the
 * stored callback.
 */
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
    multiplierIndicator->gameObject()->SetActive(true);
    // Set before the indicator starts, since its callback multiplies by this value.
    _rewardForCurrentLevel = rewardForCurrentLevel;
    multiplierIndicator->StartCount(this, [this](int value) { UpdateMultiplierValue(value); });
    getRewardButton->onClick.Join(this, &RewardMultiplierPanel::TryMultiplyReward);
    engine::Ref<RewardMultiplierPanel> self(this);
    // The no-thanks button is joined only when it appears, and not at all if the panel is gone by
    // then.
    DelayHandler::Instance().DelayedCallCoroutine(showNoThanksDelay, [self] {
        if (!self) return;
        self->noThanksButton->gameObject()->SetActive(true);
        self->noThanksButton->onClick.Join(self.Get(), &RewardMultiplierPanel::GetNormalReward);
    });
}

void RewardMultiplierPanel::UpdateMultiplierValue(int value) {
    _currentMultiplierValue = value;
    // With a reward of 125 and a multiplier of 4 the label reads 500.
    coinsText->text = std::to_string(value * _rewardForCurrentLevel);
}

void RewardMultiplierPanel::TryMultiplyReward() {
    getRewardButtonCanvas->alpha = 0.5f;
    getRewardButtonCanvas->interactable = false;
    // Freezes the multiplier, so the payout uses the zone the needle stood on at the tap.
    multiplierIndicator->StopCount();
    // Stopped before the needle's first step: take the zone it stands on rather than nothing.
    if (_currentMultiplierValue < 1)
        UpdateMultiplierValue(MultiplierIndicator_Slider::MultiplierForAngle(
            multiplierIndicator->indicatorSlider->_angleSlider->value()));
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
    // Leaves the multiplier out, whatever the label shows: a reward of 125 pays 125.
    PlayerWallet::Instance().ChangeCurrency(CurrencyName(CurrencyType::Coin), _rewardForCurrentLevel);
    Close();
}

void RewardMultiplierPanel::GetMultipliedReward() {
    if (!TakePayout()) return;
    // The wallet is paid at once, before the coins set off: 125 at x5 adds 625.
    PlayerWallet::Instance().ChangeCurrency(CurrencyName(CurrencyType::Coin),
                                            _rewardForCurrentLevel * _currentMultiplierValue);
    CoinAnimator::Instance().SpawnMovingCoins(*coinsMoveFrom, *CurrencyViewer::Instance().CoinImage());
    // The delay gives the coins time to fly before the callback leads on; the Ref covers a panel
    // destroyed meanwhile.
    engine::Ref<RewardMultiplierPanel> self(this);
    DelayHandler::Instance().DelayedCallCoroutine(ShowCoinsDelay, [self] {
        if (self) self->Close();
    });
}

void RewardMultiplierPanel::Close() {
    multiplierIndicator->gameObject()->SetActive(false);
    if (!onPanelClosed_) return;
    // A copy keeps the callback alive while it runs, even if it shows this panel again with a new
    // one.
    const std::function<void()> closed = onPanelClosed_;
    closed();
}

}  // namespace Templates::UI::RewardMultiplier
