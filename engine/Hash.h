#pragma once
// The string-to-id function for animator parameters and states: FNV-1a, 32 bits.
#include <cstdint>
#include <string_view>

namespace engine {

constexpr int StringToHash(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

}  // namespace engine
