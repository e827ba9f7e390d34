#pragma once
// A named list of shop entries, one list per shop tab, in display order.
#include <memory>
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "items/shop/ShopItemData.h"

namespace Templates::ItemSystems::ShopSystem {

class ShopItemsGroup : public engine::Asset {
  public:
    std::string Name;
    std::vector<std::shared_ptr<ShopItemData>> Items;

    template <class V>
    void Fields(V& v) {
        v("Name", Name);
        v("Items", Items);
    }
};

}  // namespace Templates::ItemSystems::ShopSystem
