#pragma once
// The currencies a price can be in. A currency is named by its enumerator's name everywhere.
#include <cstdint>
#include <string>

#include "engine/serialize/EnumNames.h"

namespace Templates {

enum class CurrencyType : std::int32_t {
    Coin = 0,
    Video = 1,
    Gem = 2,
};

// "Coin", "Video", "Gem": the name the wallet knows the currency by.
std::string CurrencyName(CurrencyType type);

}  // namespace Templates

template <>
struct engine::EnumNames<Templates::CurrencyType> {
    static constexpr engine::EnumName<Templates::CurrencyType> kNames[] = {
        {Templates::CurrencyType::Coin, "Coin"},
        {Templates::CurrencyType::Video, "Video"},
        {Templates::CurrencyType::Gem, "Gem"},
    };
};
