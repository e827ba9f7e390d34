#pragma once
// How the next level is chosen.
namespace Templates {

enum class ScenesLoadType : int {
    Linear = 0,
    Random = 1,
    // In order for the first pass through the list, at random afterwards.
    RandomAfterLinear = 2,
};

}  // namespace Templates
