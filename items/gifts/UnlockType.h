#pragma once
// What receiving a gift does with its item.
#include <cstdint>

#include "engine/serialize/EnumNames.h"

namespace Templates::ItemSystems::GiftSystem {

enum class UnlockType : std::int32_t {
    UnlockToShop = 0,  // on offer in the shop
    UnlockToUse = 1,   // on offer and owned
};

}  // namespace Templates::ItemSystems::GiftSystem

template <>
struct engine::EnumNames<Templates::ItemSystems::GiftSystem::UnlockType> {
    using E = Templates::ItemSystems::GiftSystem::UnlockType;
    static constexpr engine::EnumName<E> kNames[] = {
        {E::UnlockToShop, "UnlockToShop"},
        {E::UnlockToUse, "UnlockToUse"},
    };
};
