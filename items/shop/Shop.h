/*
 * Holds the configured groups and currency pictures beside a dictionary of ShopItem objects
 * derived from the groups on first use. Later changes to the groups do not reach a dictionary that
 * is already built.
 */
#pragma once
// The shop catalogue: one ShopItem per entry of the groups set on the scene object, by item name.
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Singleton.h"
#include "engine/serialize/FieldMark.h"
#include "items/shop/CurrencySprite.h"
#include "items/shop/ShopItem.h"
#include "items/shop/ShopItemsGroup.h"

namespace Templates::ItemSystems::ShopSystem {

class Shop : public Singleton<Shop> {
  public:
    std::vector<std::shared_ptr<ShopItemsGroup>> _itemsGroups;
    std::vector<CurrencySprite> _currencySprites;

    template <class V>
    void Fields(V& v) {
        v("itemsGroups", _itemsGroups, engine::kRequired);
        // Not marked required, so a currency without a picture comes to light only when
        // GetCurrencySprite raises for it.
        v("currencySprites", _currencySprites);
    }

    std::unordered_map<std::string, ShopItem>& ItemsDictionary();
    void InitializeItemsDictionary();
    ShopItemsGroup& GetItemsGroup(const std::string& groupName);
    ShopItem& GetItem(const std::string& itemName);
    bool IsAllItemsUnlockedToShop(const std::string& groupName);
    const std::string& GetCurrencySprite(CurrencyType currencyType) const;

  private:
    // Empty until first needed. References from GetItem point into this map, so building it again
    // invalidates them.
    std::optional<std::unordered_map<std::string, ShopItem>> itemsDictionary_;
};

}  // namespace Templates::ItemSystems::ShopSystem
