#include "items/shop/ShopItem.h"

namespace Templates::ItemSystems::ShopSystem {

ShopItem::ShopItem(std::shared_ptr<ShopItemData> shopData)
    : _shopData(std::move(shopData)),
      _isUnlockedToShop(Name() + "IsUnlockedToShop", false),
      _isFreshInShop(Name() + "IsFreshInShop", false),
      _priceAmount(Name() + "PriceAmount", _shopData->PriceAmount) {}

void ShopItem::UnlockToShop() {
    _isUnlockedToShop.SetValue(true);
    _isFreshInShop.SetValue(true);
}

bool ShopItem::IsUnlockedToShop() const {
    return IsUnlockedToShopByDefault() || _isUnlockedToShop.Value();
}

bool ShopItem::IsUnlockedToShopByDefault() const {
    return _shopData->UnlockedToShopByDefault || _shopData->InventoryData->UnlockedToUseByDefault;
}

bool ShopItem::IsPriceEqualsOneVideo() const {
    return _shopData->currencyType == Templates::CurrencyType::Video && PriceAmount() == 1;
}

}  // namespace Templates::ItemSystems::ShopSystem
