/*
 * Drives the object's scale from the animator's current state. LateUpdate reads that state afresh
 * and, while it matches, applies ScaleAt; popping_ keeps the last answer, so leaving the state
 * writes a scale of 1 once and the scale is then left alone.
 */
#include "engine/animation/StatePop.h"

#include <algorithm>
#include <cmath>
#include <glm/vec3.hpp>

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace engine {

namespace {
constexpr float kRise = 0.4f;
constexpr float kHalfPi = 1.57079632679f;
}  // namespace

void StatePop::OnEnable() {
    popping_ = animator->currentState() == state;
    if (!popping_) SetScale(from);
}

void StatePop::LateUpdate() {
    const bool inState = animator->currentState() == state;
    if (inState) {
        SetScale(ScaleAt(animator->normalizedTime()));
    } else if (popping_) {
        SetScale(1);
    }
    popping_ = inState;
}

float StatePop::ScaleAt(float normalizedTime) const {
    const float u = std::clamp(normalizedTime, 0.0f, 1.0f);
    // A quarter sine that slows into the peak: with from 1 and peak 1.3, u = 0.2 gives about 1.21.
    if (u < kRise) return from + (peak - from) * std::sin(u / kRise * kHalfPi);
    const float fall = (u - kRise) / (1 - kRise);
    return peak + (1 - peak) * (1 - std::cos(fall * 2 * kHalfPi)) / 2;
}

void StatePop::SetScale(float scale) {
    transform()->SetLocalScale(glm::vec3(scale));
}

}  // namespace engine
