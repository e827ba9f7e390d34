#pragma once
// What the player owns and has equipped, one InventoryItem per item of the groups set on the scene object.
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Singleton.h"
#include "engine/Event.h"
#include "engine/serialize/FieldMark.h"
#include "items/inventory/InventoryItem.h"
#include "items/inventory/InventoryItemsGroup.h"

namespace Templates::ItemSystems::InventorySystem {

class Inventory : public Singleton<Inventory> {
  public:
    std::vector<std::shared_ptr<InventoryItemsGroup>> _itemsGroups;
    // Raised after an item was equipped and the rest of its group cleared, for what shows the
    // equipped items (the creature's look).
    engine::Event<const EquippedItemData&> OnItemEquipped;

    template <class V>
    void Fields(V& v) {
        v("itemsGroups", _itemsGroups, engine::kRequired);
    }

    std::unordered_map<std::string, InventoryItem>& ItemsDictionary();
    void InitializeItemsDictionary();
    InventoryItem& GetItem(const std::string& itemName);
    InventoryItemsGroup& GetItemsGroup(const std::string& groupName);
    // Clears the equip mark of every other item of the equipped item's group.
    void ResetGroupsEquipStatus(const EquippedItemData& equippedItemData);
    bool IsAllItemsUnlockedToUse(const std::string& groupName);
    // Whether the player wears the item: it is equipped, or nothing of its group is and it is the
    // group's first item owned from the start (no hat, the creature's own colours). That fallback
    // stores nothing, so a fresh install still has nothing equipped.
    bool IsInUse(const std::string& itemName);

  private:
    std::optional<std::unordered_map<std::string, InventoryItem>> itemsDictionary_;
};

}  // namespace Templates::ItemSystems::InventorySystem
