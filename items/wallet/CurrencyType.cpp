#include "items/wallet/CurrencyType.h"

namespace Templates {

std::string CurrencyName(CurrencyType type) {
    const auto name = engine::EnumToName(type);
    // An out-of-range value has no name; its number keeps it apart from every real currency.
    return name ? std::string(*name) : std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace Templates
