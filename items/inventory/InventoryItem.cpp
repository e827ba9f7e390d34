/*
 * Keeps an item's owned and equipped flags as stored properties keyed by the item name plus a
 * suffix, so Hat uses HatIsEquipped. Equipping stores the flag first and then calls the owner's
 * callback. Clearing the flag calls nobody, so resetting a group does not set off further resets.
 */
#include "items/inventory/InventoryItem.h"

namespace Templates::ItemSystems::InventorySystem {

InventoryItem::InventoryItem(const std::string& groupName, std::shared_ptr<InventoryItemData> itemData,
                             OnEquipped onEquipped)
    : itemData_(std::move(itemData)),
      isUnlockedToUse_(itemData_->Name + "IsUnlockedToUse", false),
      equipStatus_(itemData_->Name + "IsEquipped", false),
      equippedItemData_(groupName, itemData_->Name),
      onEquipped_(std::move(onEquipped)) {}

void InventoryItem::UnlockToUse() {
    isUnlockedToUse_.SetValue(true);
}

bool InventoryItem::IsUnlockedToUse() const {
    // Owned from the start needs no stored key.
    return itemData_->UnlockedToUseByDefault || isUnlockedToUse_.Value();
}

void InventoryItem::SetAsEquipped() {
    equipStatus_.SetValue(true);
    if (onEquipped_) onEquipped_(equippedItemData_);
}

void InventoryItem::ResetEquipStatus() {
    equipStatus_.SetValue(false);
}

}  // namespace Templates::ItemSystems::InventorySystem
