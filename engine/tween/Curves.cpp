/*
 * Turns progress into the shape of a punch or a jump. A punch is worked out once, at construction,
 * as swing targets with matching time shares; a lookup then walks these lists to find the current
 * swing and eases between neighbouring targets. The jump height keeps no state and follows from
 * its arguments alone.
 */
#include "engine/tween/Curves.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace engine::tween {

namespace {
glm::vec3 ClampLength(glm::vec3 v, float maxLength) {
    const float length = glm::length(v);
    return length > maxLength && length > 0.0f ? v * (maxLength / length) : v;
}
}  // namespace

PunchCurve::PunchCurve(glm::vec3 punch, float duration, int vibrato, float elasticity) {
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    float strength = glm::length(punch);
    const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
    const float decay = strength / static_cast<float>(swings);
    // Swing i lasts in proportion to i + 1.
    const float total = static_cast<float>(swings * (swings + 1)) / 2.0f;
    // A punch of length 1 with duration 0.5, vibrato 10 and elasticity 1 makes 5 swings: targets
    // 1, -0.8, 0.6, -0.4 and 0 along the punch, with shares from 1/15 to 5/15.
    for (int i = 0; i < swings; ++i) {
        shares_.push_back(static_cast<float>(i + 1) / total);
        if (i == swings - 1) {
            targets_.push_back(glm::vec3(0.0f));
        } else if (i == 0) {
            targets_.push_back(punch);
        } else if (i % 2 == 1) {
            targets_.push_back(-ClampLength(punch, strength * elasticity));
        } else {
            targets_.push_back(ClampLength(punch, strength));
        }
        strength -= decay;
    }
}

glm::vec3 PunchCurve::OffsetAt(float progress, Ease ease) const {
    progress = std::clamp(progress, 0.0f, 1.0f);
    float begin = 0.0f;
    glm::vec3 from(0.0f);
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        const float end = begin + shares_[i];
        // The last swing takes whatever is left, since the summed float shares may stop just short
        // of 1.
        if (progress < end || i + 1 == targets_.size()) {
            const float local =
                shares_[i] > 0.0f ? std::clamp((progress - begin) / shares_[i], 0.0f, 1.0f) : 1.0f;
            return from + (targets_[i] - from) * Evaluate(ease, local);
        }
        from = targets_[i];
        begin = end;
    }
    return glm::vec3(0.0f);
}

float JumpHeight(float progress, float power, int numJumps) {
    numJumps = std::max(1, numJumps);
    // JumpTween passes eased progress, which Back and Elastic eases push outside 0 … 1; the clamp
    // keeps the height at 0 there.
    progress = std::clamp(progress, 0.0f, 1.0f);
    if (progress >= 1.0f) return 0.0f;
    const float phase = progress * static_cast<float>(numJumps);
    const float local = phase - std::floor(phase);
    if (local < 0.5f) return power * Evaluate(Ease::OutQuad, local * 2.0f);
    return power * (1.0f - Evaluate(Ease::InQuad, (local - 0.5f) * 2.0f));
}

}  // namespace engine::tween
