/*
 * Drives one Animator through its states by setting parameters and running frames. The fixture
 * gives each test a fresh scene with a small graph of parameters, states and transitions, and some
 * tests replace or clear the transitions to isolate one rule. A parameter change moves nothing by
 * itself: the next frame takes the transition it allows. Play is different, as it switches the
 * state at once. Frames last 1/60 s unless told otherwise, and the expected times and fade weights
 * are counted from that.
 */
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/animation/Animator.h"

using namespace test_support;
using engine::AnimatorParameterType;
using engine::StringToHash;

namespace {

struct AnimatorTest : ::testing::Test, EngineFixture {
    engine::Animator* animator = nullptr;
    void SetUp() override {
        runtime.time().SetFixedDeltaTime(1.0f);
        LoadScene("anim", [&](engine::Runtime& rt) {
            animator = rt.CreateGameObject("model")->AddComponent<engine::Animator>();
            animator->parameters = {{"FatValue", AnimatorParameterType::Float, 0.25f, false},
                                    {"Running", AnimatorParameterType::Bool, 0, false},
                                    {"Jump", AnimatorParameterType::Trigger, 0, false},
                                    {"Win", AnimatorParameterType::Trigger, 0, false},
                                    {"Level", AnimatorParameterType::Int, 3, false}};
            animator->states = {{"Idle", 1.0f, true, 1.0f},
                                {"Run", 0.5f, true, 1.0f},
                                {"Jump", 0.8f, false, 1.0f},
                                {"Dance", 2.0f, true, 1.0f}};
            using C = engine::AnimatorComparison;
            // An empty source state matches whichever state is playing, and an empty parameter
            // name means no condition. An exit time of -1 means the transition does not wait,
            // while 1.0 waits for one full length of the state.
            animator->transitions = {{"Idle", "Run", "Running", true, C::Greater, 0, -1, 0.2f},
                                     {"Run", "Idle", "Running", false, C::Greater, 0, -1, 0.2f},
                                     {"", "Jump", "Jump", true, C::Greater, 0, -1, 0.1f},
                                     {"Jump", "Idle", "", true, C::Greater, 0, 1.0f, 0.25f}};
        });
    }
};

TEST_F(AnimatorTest, ParametersByNameAndByIdAreTheSame) {
    EXPECT_EQ(animator->GetFloat("FatValue"), 0.25f) << "the default";
    animator->SetFloat(StringToHash("FatValue"), 0.8f);
    EXPECT_EQ(animator->GetFloat("FatValue"), 0.8f);
    animator->SetBool("Running", true);
    EXPECT_TRUE(animator->GetBool(StringToHash("Running")));
    EXPECT_EQ(animator->GetInteger("Level"), 3);
    animator->SetTrigger(StringToHash("Win"));
    EXPECT_TRUE(animator->IsTriggerSet(StringToHash("Win")));
    animator->ResetTrigger("Win");
    EXPECT_FALSE(animator->IsTriggerSet(StringToHash("Win")));
    // Names and ids reach the same parameters without a warning.
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersWarnAndChangeNothing) {
    animator->SetFloat("Missing", 1.0f);
    EXPECT_EQ(animator->GetFloat("Missing"), 0.0f);
    animator->SetFloat("Running", 1.0f);
    EXPECT_FALSE(animator->GetBool("Running"));
    // Two warnings, as the set and the get each report the missing parameter; the get falls back
    // to 0.
    EXPECT_EQ(
        log.Count("Parameter with hash " + std::to_string(StringToHash("Missing")) + " does not exist."), 2);
    // A type mismatch has its own message, and the bool keeps its value.
    EXPECT_TRUE(log.Contains("Animator.SetFloat: parameter 'Running' is a bool, not a float."));
    // Once added, the parameter answers with its default, so the earlier failed set left nothing
    // behind.
    animator->AddParameter("Missing", AnimatorParameterType::Float, 0.5f);
    EXPECT_EQ(animator->GetFloat("Missing"), 0.5f);
}

TEST_F(AnimatorTest, TransitionsFollowBoolsTriggersAndExitTimes) {
    Frames(1);
    EXPECT_EQ(animator->currentState(), "Idle") << "the first state is the default";
    animator->SetBool("Running", true);
    Frames(1);
    EXPECT_EQ(animator->currentState(), "Run");
    EXPECT_EQ(animator->previousState(), "Idle");
    animator->SetTrigger("Jump");
    // Jump starts from Run here, though its transition names no source state.
    Frames(1);
    EXPECT_EQ(animator->currentState(), "Jump");
    EXPECT_FALSE(animator->IsTriggerSet(StringToHash("Jump"))) << "consumed by the transition";
    // The state lasts 0.8 s, which is 48 frames of 1/60 s, so it is still current after the last
    // of them and left in the one after.
    Frames(48);  // 0.8 s of jump
    EXPECT_EQ(animator->currentState(), "Jump");
    Frames(1);
    EXPECT_EQ(animator->currentState(), "Idle") << "left by exit time";
    // Running was true all along, yet going from Jump through Idle to Run takes two frames: one
    // transition is taken per frame.
    Frames(1);
    EXPECT_EQ(animator->currentState(), "Run") << "and on, as Running still holds";
    animator->SetTrigger("Win");
    Frames(5);
    EXPECT_TRUE(animator->IsTriggerSet(StringToHash("Win"))) << "no transition takes it: it stays set";
}

TEST_F(AnimatorTest, NumberParametersPassThresholds) {
    animator->transitions = {
        {"Idle", "Run", "FatValue", true, engine::AnimatorComparison::Greater, 0.5f, -1, 0},
        {"Run", "Idle", "FatValue", true, engine::AnimatorComparison::Less, 0.2f, -1, 0},
        {"", "Dance", "Level", true, engine::AnimatorComparison::Equals, 7, -1, 0},
    };
    struct Step {
        float fat;
        int level;
        const char* state;
    };
    // The comparison is strict, so 0.5 does not pass "greater than 0.5". The value 0.3 lies
    // between both thresholds and keeps Run, and 0.1 falls below 0.2 and returns to Idle. The last
    // step changes just the level, which leads to Dance from any state.
    for (const Step& step : {Step{0.5f, 3, "Idle"}, Step{0.6f, 3, "Run"}, Step{0.3f, 3, "Run"},
                             Step{0.1f, 3, "Idle"}, Step{0.1f, 7, "Dance"}}) {
        animator->SetFloat("FatValue", step.fat);
        animator->SetInteger("Level", step.level);
        Frames(1);
        EXPECT_EQ(animator->currentState(), step.state) << step.fat << " " << step.level;
    }
}

// Frames with nothing to take settle the animator; what could make a transition pass wakes it.
TEST_F(AnimatorTest, ASettledAnimatorSeesNewTransitionsAndParameters) {
    Frames(5);
    ASSERT_EQ(animator->currentState(), "Idle");
    // A transition list that can be taken already, given while the animator had nothing to do.
    animator->transitions = {
        {"Idle", "Dance", "Level", true, engine::AnimatorComparison::Equals, 3, -1, 0},
        {"Dance", "Run", "FatValue", true, engine::AnimatorComparison::Greater, 0.5f, -1, 0}};
    // Level is still at its default of 3, so the new list passes without a parameter being set.
    // FatValue, at 0.25, then holds the animator in Dance.
    Frames(1);
    EXPECT_EQ(animator->currentState(), "Dance");
    animator->SetFloat("FatValue", 0.25f);  // as it was: changes nothing
    Frames(5);
    EXPECT_EQ(animator->currentState(), "Dance");
    animator->SetFloat("FatValue", 0.75f);
    Frames(1);
    EXPECT_EQ(animator->currentState(), "Run");
}

TEST_F(AnimatorTest, PlayAndCrossFadeKeepWhatTheRendererReads) {
    // Without transitions, nothing but the calls below can change the state.
    animator->transitions.clear();
    animator->Play("Dance", 0.5f);
    EXPECT_EQ(animator->currentState(), "Dance");
    // Read before a frame has run: Play takes effect at once and starts with full weight, as there
    // is nothing to fade from.
    EXPECT_EQ(animator->normalizedTime(), 0.5f);
    EXPECT_EQ(animator->crossFadeWeight(), 1.0f);
    Frames(60);  // one second of a two second cycle
    // Half a cycle on top of the starting 0.5 gives 1.0, and the time is not wrapped back to 0 at
    // the end of the cycle.
    EXPECT_NEAR(animator->normalizedTime(), 1.0f, 1e-4f);
    animator->CrossFade("Run", 0.5f);
    // The fade length is in seconds: 15 frames are 0.25 s, half of 0.5 s, so the weight is 0.5.
    Frames(15);
    EXPECT_EQ(animator->previousState(), "Dance");
    EXPECT_NEAR(animator->crossFadeWeight(), 0.5f, 1e-4f);
    EXPECT_NEAR(animator->timeInState(), 0.25f, 1e-4f);
    Frames(15);
    EXPECT_EQ(animator->crossFadeWeight(), 1.0f);
    // The previous state is kept just as long as the fade needs it.
    EXPECT_TRUE(animator->previousState().empty());
    animator->Play("Nowhere");
    // An unknown state is logged and leaves the current one playing.
    EXPECT_EQ(animator->currentState(), "Run");
    EXPECT_TRUE(log.Contains("Animator: state 'Nowhere' could not be found."));
}

}  // namespace
