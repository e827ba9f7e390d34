#pragma once
// A named list of items; at most one item of a group is equipped.
#include "items/ItemsGroup.h"
#include "items/inventory/InventoryItemData.h"

namespace Templates::ItemSystems::InventorySystem {

class InventoryItemsGroup : public ItemsGroup<InventoryItemData> {};

}  // namespace Templates::ItemSystems::InventorySystem
