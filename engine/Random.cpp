#include "engine/Random.h"

namespace engine {

int Random::Range(int min, int max) {
    if (max <= min) return min;
    std::uniform_int_distribution<int> d(min, max - 1);
    return d(engine_);
}

float Random::Range(float min, float max) {
    if (max < min) std::swap(min, max);
    // 24 bits of uniform resolution, so both ends are reachable.
    auto bits = static_cast<std::uint32_t>(engine_() >> 40);
    float t = static_cast<float>(bits) / static_cast<float>((1u << 24) - 1u);
    return min + (max - min) * t;
}

}  // namespace engine
