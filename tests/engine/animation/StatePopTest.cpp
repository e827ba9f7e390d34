// An animator state made visible on an object without a pose: its scale pops while the state plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/animation/StatePop.h"

namespace {

struct StatePopTest : ::testing::Test, test_support::EngineFixture {
    engine::Animator* animator = nullptr;
    engine::StatePop* pop = nullptr;
    engine::GameObject* popped = nullptr;

    // A 0.5 s "Pop" that goes back to "Idle" when it ends; `from` is where the pop starts.
    void Load(float from, bool activeAtStart = true) {
        LoadScene("pop", [=, this](engine::Runtime& rt) {
            engine::GameObject* owner = rt.CreateGameObject("Point");
            animator = owner->AddComponent<engine::Animator>();
            animator->states = {{"Idle", 1.0f, true, 1.0f}, {"Pop", 0.5f, false, 1.0f}};
            animator->transitions = {{"Pop", "Idle", "", true, engine::AnimatorComparison::Greater, 0, 1, 0}};
            popped = rt.CreateGameObject("Filled", owner);
            pop = popped->AddComponent<engine::StatePop>();
            pop->animator = animator;
            pop->state = "Pop";
            pop->from = from;
            pop->peak = 1.5f;
            popped->SetActive(activeAtStart);
        });
        Frames(1);
    }
    float Scale() const { return popped->transform()->localScale().x; }
    // The scale after each of `frames` frames of 0.05 s.
    std::vector<float> Scales(int frames) {
        std::vector<float> seen;
        for (int i = 0; i < frames; ++i) {
            Frames(1, 0.05f);
            seen.push_back(Scale());
        }
        return seen;
    }
};

TEST_F(StatePopTest, WhileTheStatePlaysTheScaleRisesToItsPeakAndSettlesAtOne) {
    Load(1);
    EXPECT_EQ(Scale(), 1);
    animator->CrossFade("Pop", 0);
    const std::vector<float> seen = Scales(14);
    const float highest = *std::max_element(seen.begin(), seen.end());
    EXPECT_GT(highest, 1.4f);
    EXPECT_LE(highest, 1.5f);
    EXPECT_GT(seen[0], 1) << "it moves from the first frame";
    EXPECT_EQ(animator->currentState(), "Idle") << "the state is over";
    EXPECT_EQ(seen.back(), 1);
    EXPECT_EQ(pop->ScaleAt(0), 1);
    EXPECT_FLOAT_EQ(pop->ScaleAt(0.4f), 1.5f);
    EXPECT_FLOAT_EQ(pop->ScaleAt(1), 1);
}

TEST_F(StatePopTest, APopInWaitsAtItsStartWhenShownBeforeTheStateBegins) {
    Load(0, false);
    popped->SetActive(true);  // shown in the frame the state is asked for, before it begins
    EXPECT_EQ(Scale(), 0);
    animator->CrossFade("Pop", 0);
    const std::vector<float> seen = Scales(12);
    EXPECT_LT(seen[0], 1) << "grows from nothing";
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.begin() + 3));
    EXPECT_EQ(seen.back(), 1);
}

}  // namespace
