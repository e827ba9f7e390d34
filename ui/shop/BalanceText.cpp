/*
 * Writes the wallet's balance of one currency into a label, at start and again on each change
 * event.
 */
#include "ui/shop/BalanceText.h"

#include <string>

#include "items/wallet/PlayerWallet.h"

namespace Templates::ItemSystems::ShopSystem::UI {

void BalanceText::Start() {
    PlayerWallet::Instance().OnCurrencyChanged.Join(this, &BalanceText::Refresh);
    // Fills in the first value without waiting for a change.
    Refresh();
}

void BalanceText::Refresh() {
    text->text = std::to_string(PlayerWallet::Instance().GetCurrencyCurrentValue(CurrencyName(currency)));
}

}  // namespace Templates::ItemSystems::ShopSystem::UI
