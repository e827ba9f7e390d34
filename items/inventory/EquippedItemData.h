#pragma once
// Which item of which group was just equipped.
#include <string>

namespace Templates::ItemSystems::InventorySystem {

struct EquippedItemData {
    EquippedItemData(std::string groupName, std::string name)
        : GroupName(std::move(groupName)), Name(std::move(name)) {}

    std::string GroupName;
    std::string Name;
};

}  // namespace Templates::ItemSystems::InventorySystem
