#pragma once
// The stored state of one item: owned ("IsUnlockedToUse") and equipped ("IsEquipped").
#include <functional>
#include <memory>
#include <string>

#include "core/PersistentProperty.h"
#include "items/inventory/EquippedItemData.h"
#include "items/inventory/InventoryItemData.h"

namespace Templates::ItemSystems::InventorySystem {

class InventoryItem {
  public:
    using OnEquipped = std::function<void(const EquippedItemData&)>;

    InventoryItem(const std::string& groupName, std::shared_ptr<InventoryItemData> itemData,
                  OnEquipped onEquipped);

    const std::string& Name() const { return _itemData->Name; }
    const std::string& Icon() const { return _itemData->Icon; }
    const std::string& GroupName() const { return _equippedItemData.GroupName; }

    void UnlockToUse();
    bool IsUnlockedToUse() const;
    bool IsUnlockedToUseByDefault() const { return _itemData->UnlockedToUseByDefault; }

    // Does not test ownership: callers equip only what the player owns.
    void SetAsEquipped();
    void ResetEquipStatus();
    bool IsEquipped() const { return _equipStatus.Value(); }

  private:
    std::shared_ptr<InventoryItemData> _itemData;
    PersistentProperty<bool> _isUnlockedToUse;
    PersistentProperty<bool> _equipStatus;
    EquippedItemData _equippedItemData;
    OnEquipped _onEquipped;
};

}  // namespace Templates::ItemSystems::InventorySystem
