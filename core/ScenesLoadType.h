#pragma once
// How the next level is chosen.
#include "engine/serialize/EnumNames.h"

namespace Templates {

enum class ScenesLoadType : int {
    Linear = 0,
    Random = 1,
    // In order for the first pass through the list, at random afterwards.
    RandomAfterLinear = 2,
};

}  // namespace Templates

template <>
struct engine::EnumNames<Templates::ScenesLoadType> {
    static constexpr engine::EnumName<Templates::ScenesLoadType> kNames[] = {
        {Templates::ScenesLoadType::Linear, "Linear"},
        {Templates::ScenesLoadType::Random, "Random"},
        {Templates::ScenesLoadType::RandomAfterLinear, "RandomAfterLinear"},
    };
};
