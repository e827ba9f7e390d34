#pragma once
// Layer numbers the scenes use.
namespace Templates::Layers {

inline constexpr int Ground = 3;

}  // namespace Templates::Layers
