/*
 * Pins down small shared pieces that other code relies on by value: range helpers, tag and layer
 * constants, and animator parameter ids. The ids are checked twice, against the hash function
 * while compiling and against a real Animator in a running scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "CoreFixture.h"
#include "core/AnimatorHashes.h"
#include "core/Layers.h"
#include "core/MathExtension.h"
#include "core/Tags.h"
#include "engine/Hash.h"
#include "engine/animation/Animator.h"

using namespace test_support;

namespace {

TEST(MathExtension, RemapIsLinearAndUnclamped) {
    struct Case {
        float value, from1, to1, from2, to2, expected;
    };
    // The order is value, source range, target range. For 15 in 0..10 the value lies 1.5 times
    // along the source, so it lands at 100 + 1.5 * 100 = 250, outside the target.
    const Case cases[] = {
        {5, 0, 10, 100, 200, 150},
        {15, 0, 10, 100, 200, 250},
        {-5, 0, 10, 100, 200, 50},
        {2, 0, 4, 10, 0, 5},  // a falling target range
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Templates::MathExtension::Remap(c.value, c.from1, c.to1, c.from2, c.to2), c.expected);
    // A source range of zero width divides by zero, here (1 - 2) / (2 - 2), so callers must rule
    // it out or cope with a result that is not finite.
    EXPECT_FALSE(std::isfinite(Templates::MathExtension::Remap(1, 2, 2, 0, 1)));
}

TEST(MathExtension, IsInRangeIncludesBothBoundsAndNeverNaN) {
    struct Case {
        float value;
        bool inRange;
    };
    // Comparisons with NaN are false, so a test written as "not below and not above" would wrongly
    // accept it.
    const Case cases[] = {{1, true},     {2, true},       {1.5f, true},
                          {2.5f, false}, {0.999f, false}, {std::numeric_limits<float>::quiet_NaN(), false}};
    for (const Case& c : cases)
        EXPECT_EQ(Templates::MathExtension::IsInRange(c.value, 1, 2), c.inRange) << c.value;
}

TEST(SharedConstants, TagsAndLayers) {
    EXPECT_STREQ(Templates::Tags::Player, "Player");
    EXPECT_STREQ(Templates::Tags::FinishTrigger, "Finish");
    EXPECT_EQ(Templates::Layers::Ground, 3);
}

// Fixed when compiled: any code, a static initialiser included, reads the final ids.
static_assert(Templates::AnimatorHashes::Idle == engine::StringToHash("Idle"));
static_assert(Templates::AnimatorHashes::FinishStarPopup == engine::StringToHash("FinishStarPopup"));
static_assert(Templates::AnimatorHashes::FatValue == engine::StringToHash("FatValue"));

struct AnimatorHashesTest : CoreFixture {};

TEST_F(AnimatorHashesTest, AddressTheParametersOfTheirNamesFromTheFirstHookOn) {
    // Writes by id while the test reads back by name, so the values arrive only if both lead to
    // the same parameter.
    struct UsesHashesOnAwake : engine::Behaviour {
        engine::Animator* animator = nullptr;
        void Awake() override {
            animator->SetFloat(Templates::AnimatorHashes::FatValue, 0.5f);
            animator->SetBool(Templates::AnimatorHashes::FinishStarPopup, true);
        }
    };
    engine::Animator* animator = nullptr;
    LoadScene("First", [&](engine::Runtime& rt) {
        engine::GameObject* model = rt.CreateGameObject("Model");
        animator = model->AddComponent<engine::Animator>();
        // The parameters must be in place before the scene's hooks run, since Awake already sets
        // them.
        animator->parameters = {{"FatValue", engine::AnimatorParameterType::Float, 0, false},
                                {"FinishStarPopup", engine::AnimatorParameterType::Bool, 0, false}};
        model->AddComponent<UsesHashesOnAwake>()->animator = animator;
    });
    EXPECT_EQ(animator->GetFloat("FatValue"), 0.5f);
    EXPECT_TRUE(animator->GetBool("FinishStarPopup"));
    EXPECT_TRUE(log.lines.empty());
}

}  // namespace
