#pragma once
// One item as the designer made it. Its Name keys the item in the inventory, the shop and the gifts.
#include <string>

#include "engine/Asset.h"
#include "engine/serialize/ReadContext.h"

namespace Templates::ItemSystems::InventorySystem {

class InventoryItemData : public engine::Asset {
  public:
    std::string Name;
    std::string Icon;  // picture id
    bool UnlockedToUseByDefault = false;

    template <class V>
    void Fields(V& v) {
        v("Name", Name);
        v("Icon", Icon);
        v("UnlockedToUseByDefault", UnlockedToUseByDefault);
    }

    // The name keys the item's stored state: an item without one is refused.
    void CheckContent(engine::ReadContext& context) const;
};

}  // namespace Templates::ItemSystems::InventorySystem
