#pragma once
// A named list of shop entries, one list per shop tab, in display order.
#include "items/ItemsGroup.h"
#include "items/shop/ShopItemData.h"

namespace Templates::ItemSystems::ShopSystem {

class ShopItemsGroup : public ItemsGroup<ShopItemData> {};

}  // namespace Templates::ItemSystems::ShopSystem
