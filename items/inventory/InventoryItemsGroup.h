#pragma once
// A named list of items; at most one item of a group is equipped.
#include <memory>
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "items/inventory/InventoryItemData.h"

namespace Templates::ItemSystems::InventorySystem {

class InventoryItemsGroup : public engine::Asset {
  public:
    std::string Name;
    std::vector<std::shared_ptr<InventoryItemData>> Items;

    template <class V>
    void Fields(V& v) {
        v("Name", Name);
        v("Items", Items);
    }
};

}  // namespace Templates::ItemSystems::InventorySystem
