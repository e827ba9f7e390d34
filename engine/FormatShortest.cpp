#include "engine/FormatShortest.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

std::string FormatShortest(float value) {
#if defined(__cpp_lib_to_chars)
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
#else
    return detail::FormatShortestPortable(value);
#endif
}

namespace detail {

// As std::to_chars: the fewest significant digits that read back exactly, written as %f or %e
// would write them, whichever is shorter (%f on a tie).
std::string FormatShortestPortable(float value) {
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isnan(value)) return sign + "nan";
    if (std::isinf(value)) return sign + "inf";
    if (value == 0) return sign + "0";
    char text[64];
    int precision = 1;
    for (; precision < 9; ++precision) {
        std::snprintf(text, sizeof text, "%.*e", precision - 1, static_cast<double>(std::fabs(value)));
        if (std::strtof(text, nullptr) == std::fabs(value)) break;
    }
    std::snprintf(text, sizeof text, "%.*e", precision - 1, static_cast<double>(std::fabs(value)));
    // text is "d.ddde±xx": the digits without the point, and the power of ten of the first one.
    const std::string printed = text;
    const std::size_t e = printed.find('e');
    std::string digits = printed.substr(0, e);
    if (digits.size() > 1) digits.erase(1, 1);
    const int exponent = std::atoi(printed.c_str() + e + 1);
    const int count = static_cast<int>(digits.size());

    std::string fixed;
    if (exponent >= count - 1) {
        // A whole number is written exactly, every digit, as %f does: 16777217 reads as 16777216.
        std::snprintf(text, sizeof text, "%.0f", static_cast<double>(std::fabs(value)));
        fixed = text;
    } else if (exponent >= 0) {
        fixed = digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
    } else {
        fixed = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }

    char power[16];
    std::snprintf(power, sizeof power, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    const std::string scientific = digits.substr(0, 1) + (count > 1 ? "." + digits.substr(1) : "") + power;
    return sign + (fixed.size() <= scientific.size() ? fixed : scientific);
}

}  // namespace detail

}  // namespace engine
