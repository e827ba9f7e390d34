#pragma once
// The picture shown next to prices in one currency.
#include <string>

#include "items/wallet/CurrencyType.h"

namespace Templates::ItemSystems::ShopSystem {

struct CurrencySprite {
    CurrencyType Currency = CurrencyType::Coin;
    std::string Sprite;  // picture id

    template <class V>
    void Fields(V& v) {
        v("Currency", Currency);
        v("Sprite", Sprite);
    }
};

}  // namespace Templates::ItemSystems::ShopSystem
