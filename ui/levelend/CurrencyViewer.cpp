/*
 * Writes the wallet's coin balance into a label, on the first frame and again whenever the wallet
 * announces a change.
 */
#include "ui/levelend/CurrencyViewer.h"

#include <string>

#include "items/wallet/CurrencyType.h"
#include "items/wallet/PlayerWallet.h"

namespace Templates::UI {

void CurrencyViewer::Start() {
    PlayerWallet::Instance().OnCurrencyChanged.Join(this, &CurrencyViewer::UpdateCoinsTextInstantly);
    // Draws the balance already there, without waiting for a change.
    UpdateCoinsTextInstantly();
}

void CurrencyViewer::UpdateCoinsTextInstantly() {
    const int coins = PlayerWallet::Instance().GetCurrencyCurrentValue(CurrencyName(CurrencyType::Coin));
    _coinsText->text = std::to_string(coins);
}

}  // namespace Templates::UI
