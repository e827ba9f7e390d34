/*
 * Checks the easing curves through Evaluate, which maps a time t to a progress value. A table pins
 * single points of the curves, a loop over the enum checks both ends of each curve in its range,
 * and the last test checks properties of shape: the symmetry of the in-out curves and the
 * overshoot of the back curves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/tween/Ease.h"

using engine::tween::Ease;
using engine::tween::Evaluate;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

struct EasePoint {
    Ease ease;
    float t;
    float expected;
};

// Values worked out by hand from the textbook formulas.
const EasePoint kPoints[] = {
    {Ease::Linear, 0.3f, 0.3f},
    {Ease::InSine, 0.5f, 1.0f - std::cos(kPi / 4.0f)},
    {Ease::OutSine, 0.5f, std::sin(kPi / 4.0f)},
    {Ease::InOutSine, 0.25f, 0.5f * (1.0f - std::cos(kPi / 4.0f))},
    {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::OutQuad, 0.25f, 0.4375f},
    {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InOutQuad, 0.75f, 0.875f},
    {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.25f, 0.0625f},
    {Ease::InQuart, 0.5f, 0.0625f},
    {Ease::OutQuart, 0.5f, 0.9375f},
    {Ease::InOutQuart, 0.75f, 1.0f - 8.0f * 0.25f * 0.25f * 0.25f * 0.25f},
    {Ease::InQuint, 0.5f, 0.03125f},
    {Ease::InOutQuint, 0.25f, 0.015625f},
    {Ease::OutQuint, 0.5f, 0.96875f},
    {Ease::InExpo, 0.5f, std::pow(2.0f, -5.0f)},
    {Ease::OutExpo, 0.5f, 1.0f - std::pow(2.0f, -5.0f)},
    {Ease::InOutExpo, 0.5f, 0.5f},
    {Ease::InCirc, 0.5f, 1.0f - std::sqrt(0.75f)},
    {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
    {Ease::InOutCirc, 0.25f, 0.5f * (1.0f - std::sqrt(0.75f))},
    {Ease::InOutExpo, 0.25f, 0.5f * std::pow(2.0f, -5.0f)},
    {Ease::InBack, 0.5f, 0.25f * (2.70158f * 0.5f - 1.70158f)},
    {Ease::OutBack, 0.5f, 1.0f + 0.25f * (2.70158f * -0.5f + 1.70158f)},
    {Ease::InOutBack, 0.5f, 0.5f},
    // Bounce: the first fall lands at t = 1/2.75; the second bounce peaks at 0.75.
    {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
    {Ease::OutBounce, 1.5f / 2.75f, 0.75f},
    {Ease::OutBounce, 0.2f, 7.5625f * 0.04f},
    {Ease::InBounce, 0.5f, 1.0f - (7.5625f * std::pow(0.5f - 1.5f / 2.75f, 2.0f) + 0.75f)},
    {Ease::InOutBounce, 0.5f, 0.5f},
    // Elastic at a quarter period past the start of its swing: 2^-10t · sin(0) + 1.
    {Ease::OutElastic, 0.075f, 1.0f},
    {Ease::OutElastic, 0.15f, std::pow(2.0f, -1.5f) + 1.0f},
    {Ease::InElastic, 0.85f, -std::pow(2.0f, -1.5f)},
};

TEST(Ease, KnownPointsOfEachCurve) {
    for (const EasePoint& p : kPoints)
        EXPECT_NEAR(Evaluate(p.ease, p.t), p.expected, 1e-5f) << static_cast<int>(p.ease) << " at " << p.t;
}

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Steps through the enum by number, so it relies on consecutive values with Linear first and
    // InOutBounce last. An ease placed outside that range would not be checked here.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        // The tolerance is tight enough to matter for the exponential curves: a plain 2^(10(t -
        // 1)) gives about 0.001 at t = 0, which fails.
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 0.0f), 0.0f, 1e-6f) << e;
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 1.0f), 1.0f, 1e-6f) << e;
    }
}

TEST(Ease, InOutCurvesAreSymmetricAndBackOvershoots) {
    // Each curve is unchanged by a half turn about (0.5, 0.5). InOutQuad, for instance, gives
    // 0.125 at 0.25 and 0.875 at 0.75, which add up to 1.
    for (Ease e : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint,
                   Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack, Ease::InOutBounce, Ease::InOutElastic})
        for (float t : {0.1f, 0.3f, 0.45f})
            EXPECT_NEAR(Evaluate(e, t), 1.0f - Evaluate(e, 1.0f - t), 1e-5f)
                << static_cast<int>(e) << " at " << t;
    // InBack dips first: 0.09 * (2.70158 * 0.3 - 1.70158) is about -0.08. OutBack at 0.7 mirrors
    // that and reaches about 1.08, so callers cannot assume results between 0 and 1.
    EXPECT_LT(Evaluate(Ease::InBack, 0.3f), 0.0f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);
}

}  // namespace
