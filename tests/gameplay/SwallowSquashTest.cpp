// Squash and stretch after each swallow: flat first, then tall, settling to nothing; a swallow
// during the swing starts it again.
#include <gtest/gtest.h>

#include "GameplayFixture.h"
#include "core/AnimatorHashes.h"
#include "gameplay/inflation/SwallowSquash.h"

namespace {

class SwallowSquashTest : public gameplay_testing::GameplayFixture {
  protected:
    gameplay::SwallowSquash* squash = nullptr;
    engine::Animator* animator = nullptr;

    void SetUp() override {
        Load([this](engine::Runtime&) {
            engine::GameObject* model = Make("Model");
            animator = AddAnimator(model);
            animator->parameters.push_back({"Squash", engine::AnimatorParameterType::Float});
            squash = model->AddComponent<gameplay::SwallowSquash>();
            squash->animator = animator;
        });
        Frames(1);
    }
    float Shown() const { return animator->GetFloat(engine::StringToHash("Squash")); }
};

TEST_F(SwallowSquashTest, TheCurveGulpsFlatThenStretchesAndSettles) {
    EXPECT_EQ(squash->SquashAt(0), 0);
    const float quarter = 0.25f / squash->frequency, threeQuarters = 0.75f / squash->frequency;
    EXPECT_NEAR(squash->SquashAt(quarter), -squash->amplitude * std::exp(-quarter / squash->settle), 1e-5f);
    EXPECT_GT(squash->SquashAt(threeQuarters), 0);
    EXPECT_LT(squash->SquashAt(threeQuarters), -squash->SquashAt(quarter));
    EXPECT_EQ(squash->SquashAt(10 * squash->settle), 0);
    EXPECT_EQ(squash->SquashAt(-1), 0);
}

TEST_F(SwallowSquashTest, EachSwallowSwingsTheAnimatorsSquashWhichComesToRest) {
    Frames(10);
    EXPECT_EQ(Shown(), 0) << "nothing swallowed, nothing moves";
    Food::OnAbsorb.Raise();
    float flattest = 0;
    for (int i = 0; i < 6; ++i) {
        Frames(1);
        flattest = std::min(flattest, Shown());
    }
    EXPECT_LT(flattest, -0.1f);
    Seconds(2);
    EXPECT_EQ(Shown(), 0);
    Food::OnAbsorb.Raise();
    Frames(4);
    EXPECT_LT(Shown(), -0.1f) << "the next swallow swings it again";
}

}  // namespace
