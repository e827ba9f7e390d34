#pragma once
// A named list of item data: the inventory's groups of items and the shop's tabs of entries are both
// one, each of its own kind of data asset.
#include <memory>
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "engine/Errors.h"
#include "engine/serialize/FieldMark.h"

namespace Templates::ItemSystems {

template <class Item>
class ItemsGroup : public engine::Asset {
  public:
    std::string Name;
    std::vector<std::shared_ptr<Item>> Items;

    template <class V>
    void Fields(V& v) {
        v("Name", Name);
        v("Items", Items, engine::kRequired);
    }
};

// The first of the groups, in list order, named exactly groupName; NoMatchingElement if none is.
template <class Group>
Group& GroupNamed(const std::vector<std::shared_ptr<Group>>& groups, const std::string& groupName) {
    for (const auto& group : groups)
        if (group->Name == groupName) return *group;
    throw engine::NoMatchingElement();
}

}  // namespace Templates::ItemSystems
