#include "items/inventory/InventoryItem.h"

namespace Templates::ItemSystems::InventorySystem {

InventoryItem::InventoryItem(const std::string& groupName, std::shared_ptr<InventoryItemData> itemData,
                             OnEquipped onEquipped)
    : _itemData(std::move(itemData)),
      _isUnlockedToUse(_itemData->Name + "IsUnlockedToUse", false),
      _equipStatus(_itemData->Name + "IsEquipped", false),
      _equippedItemData(groupName, _itemData->Name),
      _onEquipped(std::move(onEquipped)) {}

void InventoryItem::UnlockToUse() {
    _isUnlockedToUse.SetValue(true);
}

bool InventoryItem::IsUnlockedToUse() const {
    // Owned from the start needs no stored key.
    return _itemData->UnlockedToUseByDefault || _isUnlockedToUse.Value();
}

void InventoryItem::SetAsEquipped() {
    _equipStatus.SetValue(true);
    if (_onEquipped) _onEquipped(_equippedItemData);
}

void InventoryItem::ResetEquipStatus() {
    _equipStatus.SetValue(false);
}

}  // namespace Templates::ItemSystems::InventorySystem
