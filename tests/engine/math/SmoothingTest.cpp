/*
 * Checks the easing helpers on plain numbers, without a runtime. SmoothDamp keeps its velocity in
 * a variable the caller owns, so the tests step it in a loop and pass the same variable back each
 * time. The step functions hold no state and are checked with single calls.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/math/Smoothing.h"

namespace {

TEST(SmoothDamp, ArrivesInAboutItsSmoothTimeWithoutOvershoot) {
    struct Case {
        float smoothTime;
        float dt;
    };
    // The middle case steps 0.25 s with a smooth time of 0.3 s, so the curve must hold up when one
    // step is nearly the whole smooth time.
    for (const Case& c : {Case{0.3f, 1 / 60.0f}, Case{0.3f, 0.25f}, Case{1.0f, 1 / 30.0f}}) {
        float x = 0, v = 0, previous = 0;
        float t = 0;
        // Stays negative until x first reaches 9, which is 90% of the way to 10.
        float at90 = -1;
        while (t < 10 * c.smoothTime) {
            x = engine::SmoothDamp(x, 10.0f, v, c.smoothTime, c.dt);
            t += c.dt;
            EXPECT_LE(x, 10.0f) << "never past the target";
            EXPECT_GE(x, previous) << "never backwards";
            previous = x;
            if (at90 < 0 && x >= 9.0f) at90 = t;
        }
        EXPECT_NEAR(x, 10.0f, 1e-2f);
        // A critically damped spring of time T closes 90% of the gap after about 2T.
        EXPECT_NEAR(at90, 2.0f * c.smoothTime, 0.35f * c.smoothTime + c.dt) << c.smoothTime << " " << c.dt;
    }
}

TEST(SmoothDamp, MaxSpeedLimitsTheStepAndVectorsMatchFloats) {
    float x = 0, v = 0;
    x = engine::SmoothDamp(x, 100.0f, v, 0.1f, 0.1f, 5.0f);
    // A speed limit of 5 over 0.1 s allows a step of 0.5 at most.
    EXPECT_LE(x, 5.0f * 0.1f + 1e-4f);
    glm::vec3 p(0), pv(0);
    float fx = 0, fv = 0;
    for (int i = 0; i < 20; ++i) {
        p = engine::SmoothDamp(p, glm::vec3(3, 0, 0), pv, 0.3f, 1 / 60.0f);
        fx = engine::SmoothDamp(fx, 3.0f, fv, 0.3f, 1 / 60.0f);
    }
    EXPECT_NEAR(p.x, fx, 1e-5f);
    EXPECT_EQ(p.y, 0.0f);
    // With no gap and no velocity the value must come back exactly; a NaN would fail the
    // comparison too.
    glm::vec3 still(0);
    const glm::vec3 reached =
        engine::SmoothDamp(glm::vec3(1, 2, 3), glm::vec3(1, 2, 3), still, 0.3f, 1 / 60.0f);
    EXPECT_EQ(reached, glm::vec3(1, 2, 3));
}

TEST(Steps, MoveTowardsLerpAndInverseLerp) {
    EXPECT_EQ(engine::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(engine::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    EXPECT_EQ(engine::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    // The gap (0, 4, 3) is 5 long, so a step of 2.5 goes half way. The step of 9 below stops at
    // the target.
    EXPECT_EQ(engine::MoveTowards(glm::vec3(0), glm::vec3(0, 4, 3), 2.5f), glm::vec3(0, 2, 1.5f));
    EXPECT_EQ(engine::MoveTowards(glm::vec3(0), glm::vec3(0, 4, 3), 9.0f), glm::vec3(0, 4, 3));
    EXPECT_EQ(engine::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_EQ(engine::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_EQ(engine::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    // Equal ends would divide by zero; the expected answer is 0.
    EXPECT_EQ(engine::InverseLerp(2.0f, 2.0f, 3.0f), 0.0f);
}

}  // namespace
