#pragma once
// The stored shop state of one entry: on offer, fresh (not yet looked at) and its remaining price.
#include <memory>
#include <string>

#include "core/PersistentProperty.h"
#include "items/shop/ShopItemData.h"

namespace Templates::ItemSystems::ShopSystem {

class ShopItem {
  public:
    explicit ShopItem(std::shared_ptr<ShopItemData> shopData);

    const std::string& Name() const { return _shopData->InventoryData->Name; }
    const std::string& Icon() const { return _shopData->InventoryData->Icon; }
    Templates::CurrencyType CurrencyType() const { return _shopData->currencyType; }

    int PriceAmount() const { return _priceAmount.Value(); }
    void SetPriceAmount(int value) { _priceAmount.SetValue(value); }

    // Always makes the item fresh again, also when it was on offer already.
    void UnlockToShop();
    bool IsUnlockedToShop() const;
    // An item owned from the start is always on offer.
    bool IsUnlockedToShopByDefault() const;
    // The remaining price counts, not the initial one.
    bool IsPriceEqualsOneVideo() const;

    void MarkAsViewedInShop() { _isFreshInShop.SetValue(false); }
    bool IsFreshInShop() const { return _isFreshInShop.Value(); }

  private:
    std::shared_ptr<ShopItemData> _shopData;
    PersistentProperty<bool> _isUnlockedToShop;
    PersistentProperty<bool> _isFreshInShop;
    PersistentProperty<int> _priceAmount;
};

}  // namespace Templates::ItemSystems::ShopSystem
