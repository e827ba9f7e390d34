// Squash and stretch after each swallow: flat first, then tall, settling to nothing; a swallow
// during the swing starts it again.
#include <gtest/gtest.h>

#include "GameplayFixture.h"
#include "core/AnimatorHashes.h"
#include "gameplay/inflation/SwallowSquash.h"

namespace {

class SwallowSquashTest : public test_support::GameplayFixture {
  protected:
    // These raw pointers belong to the scene; SetUp fills them from inside the builder, before a
    // test body runs.
    gameplay::SwallowSquash* squash_ = nullptr;
    engine::Animator* animator_ = nullptr;

    void SetUp() override {
        Load([this](engine::Runtime&) {
            engine::GameObject* model = Make("Model");
            animator_ = AddAnimator(model);
            // The parameter is declared by hand, under the same name that Shown() hashes to read
            // it back.
            animator_->parameters.push_back({"Squash", engine::AnimatorParameterType::Float});
            squash_ = model->AddComponent<gameplay::SwallowSquash>();
            squash_->animator = animator_;
        });
        Frames(1);
    }
    float Shown() const { return animator_->GetFloat(engine::StringToHash("Squash")); }
};

TEST_F(SwallowSquashTest, TheCurveGulpsFlatThenStretchesAndSettles) {
    EXPECT_EQ(squash_->SquashAt(0), 0);
    // A quarter period is where a sine reaches 1, so the expected value is the bare decay
    // envelope, −amplitude · e^(−t/settle). Three quarters in, the sign has turned.
    const float quarter = 0.25f / squash_->frequency, threeQuarters = 0.75f / squash_->frequency;
    EXPECT_NEAR(squash_->SquashAt(quarter), -squash_->amplitude * std::exp(-quarter / squash_->settle),
                1e-5f);
    EXPECT_GT(squash_->SquashAt(threeQuarters), 0);
    EXPECT_LT(squash_->SquashAt(threeQuarters), -squash_->SquashAt(quarter));
    // The comparison is exact. The envelope would still be e^−10, about 0.00005 of the amplitude,
    // so the curve has to end instead of fading forever.
    EXPECT_EQ(squash_->SquashAt(10 * squash_->settle), 0);
    EXPECT_EQ(squash_->SquashAt(-1), 0);
}

TEST_F(SwallowSquashTest, EachSwallowSwingsTheAnimatorsSquashWhichComesToRest) {
    Frames(10);
    EXPECT_EQ(Shown(), 0) << "nothing swallowed, nothing moves";
    Food::OnAbsorb.Raise();
    // The lowest value of six frames is kept, so the check does not depend on which frame meets
    // the trough.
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
