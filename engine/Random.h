#pragma once
// Seedable random numbers: whole numbers without the upper end, real numbers with both ends.
#include <cstdint>
#include <random>

namespace engine {

class Random {
  public:
    explicit Random(std::uint64_t seed = 0x5eed) : engine_(seed) {}
    void Seed(std::uint64_t seed) { engine_.seed(seed); }

    // min … max−1; max ≤ min gives min.
    int Range(int min, int max);
    // min … max, both included.
    float Range(float min, float max);
    // 0 … 1, both included.
    float Value() { return Range(0.0f, 1.0f); }

  private:
    std::mt19937_64 engine_;
};

}  // namespace engine
