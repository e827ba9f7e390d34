#pragma once
// One gift as the designer made it; its item's Name names the gift.
#include <memory>

#include "engine/Asset.h"
#include "engine/serialize/FieldMark.h"
#include "items/gifts/UnlockType.h"
#include "items/inventory/InventoryItemData.h"

namespace Templates::ItemSystems::GiftSystem {

class GiftItemData : public engine::Asset {
  public:
    std::shared_ptr<InventorySystem::InventoryItemData> InventoryData;
    GiftSystem::UnlockType UnlockType = GiftSystem::UnlockType::UnlockToShop;
    int IncreaseValue = 0;  // percent added after each level
    bool CanBeBoosted = false;
    int BoostValue = 0;  // percent added by one boost video

    template <class V>
    void Fields(V& v) {
        v("InventoryData", InventoryData, engine::kRequired);
        v("UnlockType", UnlockType);
        v("IncreaseValue", IncreaseValue);
        v("CanBeBoosted", CanBeBoosted);
        v("BoostValue", BoostValue);
    }
};

}  // namespace Templates::ItemSystems::GiftSystem
