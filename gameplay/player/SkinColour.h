#pragma once
// What a colour item does to the creature: its own colour, the colour of its first body part, is
// replaced by this one in every skin. Several colours are laid on in turn, part after part (stripes).
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "engine/Asset.h"
#include "engine/serialize/FieldMark.h"
#include "items/inventory/InventoryItemData.h"

namespace Player {

class SkinColour : public engine::Asset {
  public:
    std::shared_ptr<Templates::ItemSystems::InventorySystem::InventoryItemData> item;
    std::vector<glm::vec4> colours;

    template <class V>
    void Fields(V& v) {
        v("item", item, engine::kRequired);
        v("colours", colours);
    }
};

}  // namespace Player
