#pragma once
// Small float helpers shared by the gameplay.
namespace Templates::MathExtension {

// Linear and unclamped; equal source bounds divide by zero with float semantics.
inline float Remap(float value, float from1, float to1, float from2, float to2) {
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

// Both bounds inclusive; a NaN value is never in range.
inline bool IsInRange(float value, float min, float max) {
    return value >= min && value <= max;
}

}  // namespace Templates::MathExtension
