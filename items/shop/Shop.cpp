/*
 * Builds the catalogue on first access, keyed by the name of the inventory item behind each entry,
 * and serves lookups of items, groups and currency pictures. Item lookups go through
 * ItemsDictionary(), so the build has run before the map is read.
 */
#include "items/shop/Shop.h"

#include "engine/Errors.h"

namespace Templates::ItemSystems::ShopSystem {

std::unordered_map<std::string, ShopItem>& Shop::ItemsDictionary() {
    if (!itemsDictionary_) InitializeItemsDictionary();
    return *itemsDictionary_;
}

void Shop::InitializeItemsDictionary() {
    // Stored only once complete: after a duplicate name the next access tries again.
    std::unordered_map<std::string, ShopItem> items;
    for (const auto& group : _itemsGroups)
        for (const auto& entry : group->Items) {
            // The key is shared by all groups, so listing one item in two groups is a duplicate.
            const std::string& name = entry->InventoryData->Name;
            if (!items.try_emplace(name, entry).second) throw engine::DuplicateKeyError(name);
        }
    itemsDictionary_ = std::move(items);
}

ShopItemsGroup& Shop::GetItemsGroup(const std::string& groupName) {
    return GroupNamed(_itemsGroups, groupName);
}

ShopItem& Shop::GetItem(const std::string& itemName) {
    return engine::ValueAt(ItemsDictionary(), itemName);
}

// True for a group without entries.
bool Shop::IsAllItemsUnlockedToShop(const std::string& groupName) {
    for (const auto& entry : GetItemsGroup(groupName).Items)
        if (!GetItem(entry->InventoryData->Name).IsUnlockedToShop()) return false;
    return true;
}

// The first matching record wins, and the returned reference points into _currencySprites.
const std::string& Shop::GetCurrencySprite(CurrencyType currencyType) const {
    for (const auto& record : _currencySprites)
        if (record.Currency == currencyType) return record.Sprite;
    throw engine::NoMatchingElement();
}

}  // namespace Templates::ItemSystems::ShopSystem
