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

    const std::string& Name() const { return shopData_->InventoryData->Name; }
    const std::string& Icon() const { return shopData_->InventoryData->Icon; }
    Templates::CurrencyType CurrencyType() const { return shopData_->currencyType; }

    int PriceAmount() const { return priceAmount_.Value(); }
    void SetPriceAmount(int value) { priceAmount_.SetValue(value); }

    // Always makes the item fresh again, also when it was on offer already.
    void UnlockToShop();
    bool IsUnlockedToShop() const;
    // An item owned from the start is always on offer.
    bool IsUnlockedToShopByDefault() const;
    // The remaining price counts, not the initial one.
    bool IsPriceEqualsOneVideo() const;

    void MarkAsViewedInShop() { isFreshInShop_.SetValue(false); }
    bool IsFreshInShop() const { return isFreshInShop_.Value(); }

  private:
    std::shared_ptr<ShopItemData> shopData_;
    PersistentProperty<bool> isUnlockedToShop_;
    PersistentProperty<bool> isFreshInShop_;
    PersistentProperty<int> priceAmount_;
};

}  // namespace Templates::ItemSystems::ShopSystem
