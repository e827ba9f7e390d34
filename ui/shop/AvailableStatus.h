#pragma once
// What an item button shows of its item: locked, owned, or on offer with its price.
#include <cstdint>

#include "engine/serialize/EnumNames.h"

namespace Templates::ItemSystems::ShopSystem::UI {

enum class AvailableStatus : std::int32_t {
    Locked = 0,
    AvailableToUse = 1,
    AvailableToShopForCurrency = 2,
};

}  // namespace Templates::ItemSystems::ShopSystem::UI

template <>
struct engine::EnumNames<Templates::ItemSystems::ShopSystem::UI::AvailableStatus> {
    using S = Templates::ItemSystems::ShopSystem::UI::AvailableStatus;
    static constexpr engine::EnumName<S> kNames[] = {
        {S::Locked, "Locked"},
        {S::AvailableToUse, "AvailableToUse"},
        {S::AvailableToShopForCurrency, "AvailableToShopForCurrency"},
    };
};
