/*
 * Ties a shared inventory item to its shop settings, so that the name and icon are kept once, in
 * the inventory data.
 */
#pragma once
// One shop entry: the item on offer and its initial price.
#include <memory>

#include "engine/Asset.h"
#include "engine/serialize/FieldMark.h"
#include "items/inventory/InventoryItemData.h"
#include "items/wallet/CurrencyType.h"

namespace Templates::ItemSystems::ShopSystem {

class ShopItemData : public engine::Asset {
  public:
    // Required because ShopItem reads the name through it without a null test.
    std::shared_ptr<InventorySystem::InventoryItemData> InventoryData;
    bool UnlockedToShopByDefault = false;
    CurrencyType currencyType = CurrencyType::Coin;
    // Counted in units of currencyType: 2 with Video means two videos.
    int PriceAmount = 0;

    template <class V>
    void Fields(V& v) {
        v("InventoryData", InventoryData, engine::kRequired);
        v("UnlockedToShopByDefault", UnlockedToShopByDefault);
        v("currencyType", currencyType);
        v("PriceAmount", PriceAmount);
    }
};

}  // namespace Templates::ItemSystems::ShopSystem
