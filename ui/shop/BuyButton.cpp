/*
 * Turns a price into what the buy control shows. Show asks the wallet once whether the price can
 * be paid and uses that answer for both the price colour and the clickable state. Clicks are
 * passed on through OnClicked, and the purchase is left to its listeners.
 */
#include "ui/shop/BuyButton.h"

#include <string>

#include "items/shop/Shop.h"
#include "items/wallet/PlayerWallet.h"
#include "ui/shop/PriceColour.h"

namespace Templates::ItemSystems::ShopSystem::UI {

void BuyButton::Awake() {
    _button->onClick.Join(this, [this] { OnClicked.Raise(); });
}

void BuyButton::Show(CurrencyType currencyType, int priceAmount) {
    gameObject()->SetActive(true);
    const bool hasCurrency = PlayerWallet::Instance().HasCurrency(CurrencyName(currencyType), priceAmount);
    UpdatePriceView(currencyType, priceAmount, hasCurrency);
    SetButtonClickable(hasCurrency);
}

void BuyButton::UpdatePriceView(CurrencyType currencyType, int priceAmount, bool playerHasCurrency) {
    // Both conditions must hold: 1 video shows the one-video block, while 2 videos or 1 coin show
    // the other.
    const bool oneVideo = priceAmount == 1 && currencyType == CurrencyType::Video;
    _buyForBlock->SetActive(!oneVideo);
    _oneVideoBlock->SetActive(oneVideo);
    _priceAmountText->colour = PriceColour(playerHasCurrency);
    _priceAmountText->text = std::to_string(priceAmount);
    _currencyImage->sprite = Shop::Instance().GetCurrencySprite(currencyType);
}

void BuyButton::SetButtonClickable(bool hasCurrency) {
    buttonGroup->alpha = hasCurrency ? 1.0f : 0.5f;
    buttonGroup->interactable = hasCurrency;
}

}  // namespace Templates::ItemSystems::ShopSystem::UI
