#pragma once
// Where a rewarded video was offered; callers pass the enumerator's name as the placement name.
#include <cstdint>

#include "engine/serialize/EnumNames.h"

namespace Templates::Ads {

enum class RewardedVideoPlacement : std::int32_t {
    CoinMultiplicator = 0,
    Shop_Coins = 1,
};

}  // namespace Templates::Ads

template <>
struct engine::EnumNames<Templates::Ads::RewardedVideoPlacement> {
    using E = Templates::Ads::RewardedVideoPlacement;
    static constexpr engine::EnumName<E> kNames[] = {
        {E::CoinMultiplicator, "CoinMultiplicator"},
        {E::Shop_Coins, "Shop_Coins"},
    };
};
