/*
 * Maps progress to eased progress, one formula per curve, with no state. Evaluate picks the
 * formula by the enum value; the three bounce curves share one helper, which is mirrored for the
 * in form and halved for the in-out form. Input is not clamped here, so callers should pass 0 … 1,
 * while Back and Elastic results leave that range on the way.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::tween {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Makes InBack dip to about -0.1 and OutBack rise to about 1.1 on the way; a larger value swings
// further.
constexpr float kBackOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;

// Four parabolas that meet at 1. The scale is the span squared (2.75 * 2.75 = 7.5625), so the
// first arc reaches 1 at t = 1 / 2.75.
float OutBounce(float t) {
    constexpr float kBounceScale = 7.5625f;
    constexpr float kBounceSpan = 2.75f;
    if (t < 1.0f / kBounceSpan) return kBounceScale * t * t;
    if (t < 2.0f / kBounceSpan) {
        // Measures t from the middle of this arc, its lowest point. At the arc's ends t is 0.5 /
        // 2.75 to either side, so the value is 0.25 + 0.75 = 1 and joins its neighbours.
        t -= 1.5f / kBounceSpan;
        return kBounceScale * t * t + 0.75f;
    }
    if (t < 2.5f / kBounceSpan) {
        t -= 2.25f / kBounceSpan;
        return kBounceScale * t * t + 0.9375f;
    }
    t -= 2.625f / kBounceSpan;
    return kBounceScale * t * t + 0.984375f;
}

// Some curves pass a negative base such as t - 1, which std::pow takes only with whole exponents;
// others give NaN.
float Pow(float base, float exponent) {
    return std::pow(base, exponent);
}

}  // namespace

float Evaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.0f + Pow(t - 1.0f, 3.0f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4.0f * t * t * t : 1.0f + 4.0f * Pow(t - 1.0f, 3.0f);
        case Ease::InQuart:
            return Pow(t, 4.0f);
        case Ease::OutQuart:
            return 1.0f - Pow(t - 1.0f, 4.0f);
        case Ease::InOutQuart:
            return t < 0.5f ? 8.0f * Pow(t, 4.0f) : 1.0f - 8.0f * Pow(t - 1.0f, 4.0f);
        case Ease::InQuint:
            return Pow(t, 5.0f);
        case Ease::OutQuint:
            return 1.0f + Pow(t - 1.0f, 5.0f);
        case Ease::InOutQuint:
            return t < 0.5f ? 16.0f * Pow(t, 5.0f) : 1.0f + 16.0f * Pow(t - 1.0f, 5.0f);
        case Ease::InExpo:
            // Without the check the curve would start at 2^-10, about 0.001, instead of 0.
            return t <= 0.0f ? 0.0f : Pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo:
            return t >= 1.0f ? 1.0f : 1.0f - Pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            if (t <= 0.0f) return 0.0f;
            if (t >= 1.0f) return 1.0f;
            return t < 0.5f ? 0.5f * Pow(2.0f, 20.0f * t - 10.0f)
                            : 1.0f - 0.5f * Pow(2.0f, -20.0f * t + 10.0f);
        case Ease::InCirc:
            // A t slightly above 1 would make the root's argument negative and the result NaN; the
            // max holds it at 0.
            return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
        case Ease::OutCirc:
            return std::sqrt(std::max(0.0f, 1.0f - (t - 1.0f) * (t - 1.0f)));
        case Ease::InOutCirc:
            return t < 0.5f ? 0.5f * (1.0f - std::sqrt(std::max(0.0f, 1.0f - 4.0f * t * t)))
                            : 0.5f * (std::sqrt(std::max(0.0f, 1.0f - Pow(2.0f * t - 2.0f, 2.0f))) + 1.0f);
        case Ease::InElastic: {
            // The formula only comes close to 0 at t = 0, so both ends are returned as exact
            // values.
            if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
            const float p = kElasticPeriod;
            return -Pow(2.0f, 10.0f * (t - 1.0f)) * std::sin((t - 1.0f - p / 4.0f) * 2.0f * kPi / p);
        }
        case Ease::OutElastic: {
            if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
            const float p = kElasticPeriod;
            return Pow(2.0f, -10.0f * t) * std::sin((t - p / 4.0f) * 2.0f * kPi / p) + 1.0f;
        }
        case Ease::InOutElastic: {
            if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
            const float p = kElasticPeriod * 1.5f;
            // u runs from -1 to 1. At u = 0 the wave is -1, so both branches give 0.5 and the
            // halves meet.
            const float u = 2.0f * t - 1.0f;
            const float wave = std::sin((u - p / 4.0f) * 2.0f * kPi / p);
            return u < 0.0f ? -0.5f * Pow(2.0f, 10.0f * u) * wave
                            : 0.5f * Pow(2.0f, -10.0f * u) * wave + 1.0f;
        }
        case Ease::InBack: {
            const float s = kBackOvershoot;
            return t * t * ((s + 1.0f) * t - s);
        }
        case Ease::OutBack: {
            const float s = kBackOvershoot;
            const float u = t - 1.0f;
            return 1.0f + u * u * ((s + 1.0f) * u + s);
        }
        case Ease::InOutBack: {
            const float s = kBackOvershoot * 1.525f;
            if (t < 0.5f) {
                const float u = 2.0f * t;
                return 0.5f * u * u * ((s + 1.0f) * u - s);
            }
            const float u = 2.0f * t - 2.0f;
            return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
        }
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t))
                            : 0.5f * (1.0f + OutBounce(2.0f * t - 1.0f));
    }
    // Reached only with a value outside the enum, which then acts as Linear. The switch has no
    // default, so compilers can warn about an enumerator without a case.
    return t;
}

}  // namespace engine::tween
