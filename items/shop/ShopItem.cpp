/*
 * Joins an entry's fixed data with stored state under keys made of the item name and a suffix, so
 * Hat keeps its remaining price under HatPriceAmount. The configured price is only the default of
 * that stored value.
 */
#include "items/shop/ShopItem.h"

namespace Templates::ItemSystems::ShopSystem {

ShopItem::ShopItem(std::shared_ptr<ShopItemData> shopData)
    : shopData_(std::move(shopData)),
      isUnlockedToShop_(Name() + "IsUnlockedToShop", false),
      isFreshInShop_(Name() + "IsFreshInShop", false),
      priceAmount_(Name() + "PriceAmount", shopData_->PriceAmount) {}

void ShopItem::UnlockToShop() {
    isUnlockedToShop_.SetValue(true);
    isFreshInShop_.SetValue(true);
}

bool ShopItem::IsUnlockedToShop() const {
    return IsUnlockedToShopByDefault() || isUnlockedToShop_.Value();
}

bool ShopItem::IsUnlockedToShopByDefault() const {
    return shopData_->UnlockedToShopByDefault || shopData_->InventoryData->UnlockedToUseByDefault;
}

bool ShopItem::IsPriceEqualsOneVideo() const {
    return shopData_->currencyType == Templates::CurrencyType::Video && PriceAmount() == 1;
}

}  // namespace Templates::ItemSystems::ShopSystem
