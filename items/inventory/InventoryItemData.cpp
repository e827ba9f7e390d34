/*
 * Fails the content check for an item whose name is empty, reporting the failure under the Name
 * step.
 */
#include "items/inventory/InventoryItemData.h"

namespace Templates::ItemSystems::InventorySystem {

void InventoryItemData::CheckContent(engine::ReadContext& context) const {
    engine::ReadContext::Step step(context, "Name");
    if (Name.empty()) context.Fail("an item needs a name");
}

}  // namespace Templates::ItemSystems::InventorySystem
