/*
 * Builds one InventoryItem per configured item on first access and answers ownership and equip
 * questions by item name. One dictionary holds the items of all groups, so a name must be unique
 * across groups, not just within one. Equipping comes back here through a callback: the item
 * stores its own flag, the rest of its group is cleared, and then OnItemEquipped is raised.
 */
#include "items/inventory/Inventory.h"

#include "engine/Errors.h"

namespace Templates::ItemSystems::InventorySystem {

std::unordered_map<std::string, InventoryItem>& Inventory::ItemsDictionary() {
    if (!itemsDictionary_) InitializeItemsDictionary();
    return *itemsDictionary_;
}

void Inventory::InitializeItemsDictionary() {
    // Stored before it is filled: after a duplicate name the items added so far stay, and the
    // dictionary is not built again in this scene.
    auto& items = itemsDictionary_.emplace();
    for (const auto& group : _itemsGroups) {
        for (const auto& data : group->Items) {
            // The callback captures this, so the items must not be used after the inventory is
            // gone.
            InventoryItem item(group->Name, data, [this](const EquippedItemData& equipped) {
                ResetGroupsEquipStatus(equipped);
                OnItemEquipped.Raise(equipped);
            });
            if (!items.try_emplace(data->Name, std::move(item)).second)
                throw engine::DuplicateKeyError(data->Name);
        }
    }
}

InventoryItem& Inventory::GetItem(const std::string& itemName) {
    return engine::ValueAt(ItemsDictionary(), itemName);
}

InventoryItemsGroup& Inventory::GetItemsGroup(const std::string& groupName) {
    return GroupNamed(_itemsGroups, groupName);
}

void Inventory::ResetGroupsEquipStatus(const EquippedItemData& equippedItemData) {
    for (const auto& data : GetItemsGroup(equippedItemData.GroupName).Items)
        if (data->Name != equippedItemData.Name) GetItem(data->Name).ResetEquipStatus();
}

// True for a group without items.
bool Inventory::IsAllItemsUnlockedToUse(const std::string& groupName) {
    for (const auto& data : GetItemsGroup(groupName).Items)
        if (!GetItem(data->Name).IsUnlockedToUse()) return false;
    return true;
}

bool Inventory::IsInUse(const std::string& itemName) {
    InventoryItem& item = GetItem(itemName);
    if (item.IsEquipped()) return true;
    const auto& group = GetItemsGroup(item.GroupName()).Items;
    // Any other equipped item of the group rules out the fallback below.
    for (const auto& data : group)
        if (GetItem(data->Name).IsEquipped()) return false;
    // With nothing equipped and items A, B and C, of which B and C are owned by default, only B is
    // in use.
    for (const auto& data : group)
        if (data->UnlockedToUseByDefault) return data->Name == itemName;
    return false;
}

}  // namespace Templates::ItemSystems::InventorySystem
