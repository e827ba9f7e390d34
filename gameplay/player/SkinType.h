#pragma once
// The creature's evolution ladder, from fish to human.
#include <cstdint>
#include <string>

#include "engine/serialize/EnumNames.h"

namespace Player {

enum class SkinType : std::int32_t {
    Fish = 0,
    Shark = 1,
    Crocodile = 2,
    Raptor = 3,
    Dragon = 4,
    Tiger = 5,
    Monkey = 6,
    Human = 7,
};

}  // namespace Player

template <>
struct engine::EnumNames<Player::SkinType> {
    static constexpr engine::EnumName<Player::SkinType> kNames[] = {
        {Player::SkinType::Fish, "Fish"},           {Player::SkinType::Shark, "Shark"},
        {Player::SkinType::Crocodile, "Crocodile"}, {Player::SkinType::Raptor, "Raptor"},
        {Player::SkinType::Dragon, "Dragon"},       {Player::SkinType::Tiger, "Tiger"},
        {Player::SkinType::Monkey, "Monkey"},       {Player::SkinType::Human, "Human"},
    };
};

namespace gameplay {

// The enumerator's name, as files and messages write it; the number for a value outside the ladder.
inline std::string SkinName(Player::SkinType type) {
    if (auto name = engine::EnumToName(type)) return std::string(*name);
    return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace gameplay
