/*
 * Pairs shared item data with two stored flags and a callback that tells the builder of the item
 * which group and name were equipped. Ownership comes from the data's default or the stored flag,
 * while the equipped state is the stored flag alone.
 */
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

    const std::string& Name() const { return itemData_->Name; }
    const std::string& Icon() const { return itemData_->Icon; }
    const std::string& GroupName() const { return equippedItemData_.GroupName; }

    void UnlockToUse();
    bool IsUnlockedToUse() const;
    bool IsUnlockedToUseByDefault() const { return itemData_->UnlockedToUseByDefault; }

    // Does not test ownership: callers equip only what the player owns.
    void SetAsEquipped();
    void ResetEquipStatus();
    bool IsEquipped() const { return equipStatus_.Value(); }

  private:
    // Must stay the first member: the initializers of the others read the name through it, and
    // members are constructed in declaration order.
    std::shared_ptr<InventoryItemData> itemData_;
    PersistentProperty<bool> isUnlockedToUse_;
    PersistentProperty<bool> equipStatus_;
    EquippedItemData equippedItemData_;
    // May be empty; SetAsEquipped then only stores the flag.
    OnEquipped onEquipped_;
};

}  // namespace Templates::ItemSystems::InventorySystem
