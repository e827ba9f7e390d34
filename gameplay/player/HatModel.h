#pragma once
// What a hat item puts on the creature's head: primitives in the space of each skin's hat place
// (its child "Hat"), which sits on top of the head with y up.
#include <memory>
#include <vector>

#include "engine/Asset.h"
#include "engine/render/ModelRenderer.h"
#include "engine/serialize/FieldMark.h"
#include "items/inventory/InventoryItemData.h"

namespace Player {

class HatModel : public engine::Asset {
  public:
    std::shared_ptr<Templates::ItemSystems::InventorySystem::InventoryItemData> item;
    std::vector<engine::Primitive> primitives;

    template <class V>
    void Fields(V& v) {
        v("item", item, engine::kRequired);
        v("primitives", primitives);
    }
};

}  // namespace Player
