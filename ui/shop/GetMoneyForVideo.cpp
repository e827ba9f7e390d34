/*
 * Pays coins for a rewarded video. A click joins the ads manager's reward event and then asks for
 * the ad. The payment is made only in OnRewarded, when that event arrives.
 */
#include "ui/shop/GetMoneyForVideo.h"

#include <string>

#include "ads/AdsManager.h"
#include "ads/RewardedVideoPlacement.h"
#include "items/wallet/CurrencyType.h"
#include "items/wallet/PlayerWallet.h"
#include "ui/levelend/CoinAnimator.h"
#include "ui/levelend/CurrencyViewer.h"

namespace Templates::ItemSystems::ShopSystem::UI {

void GetMoneyForVideo::Awake() {
    button->onClick.Join(this, &GetMoneyForVideo::TryGetMoneyForVideo);
}

void GetMoneyForVideo::TryGetMoneyForVideo() {
    Ads::AdsManager& ads = Ads::AdsManager::Instance();
    // The manager outlives the scene: a reward that comes after this button is gone pays nothing.
    ads.onRewardedAdRewarded.Join(this, &GetMoneyForVideo::OnRewarded);
    // The placement is sent by its enum name, which EnumToName must find, since the result is
    // dereferenced at once.
    ads.ShowRewardedAd(std::string(*engine::EnumToName(Ads::RewardedVideoPlacement::Shop_Coins)));
}

void GetMoneyForVideo::OnRewarded() {
    Templates::UI::CurrencyViewer& counter = Templates::UI::CurrencyViewer::Instance();
    // The wallet is credited right after this call, with no wait here for the coins to arrive.
    Templates::UI::CoinAnimator::Instance().SpawnMovingCoins(*coinsMoveFrom, *counter.CoinImage());
    PlayerWallet::Instance().IncreaseCurrency(CurrencyName(CurrencyType::Coin), _moneyAmount);
}

}  // namespace Templates::ItemSystems::ShopSystem::UI
