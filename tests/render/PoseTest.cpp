/*
 * Tests how an animator's state, parameters and clock become pose channels, and how those channels
 * move the parts of a model. Most tests ask for a pose, put primitives through the posed matrix
 * and compare where a hand, foot or head ends up. StatePose gives the motion of one named state,
 * AnimatorPose picks or blends states and adds parameters, and WalkSwing tells whether a pose can
 * be expressed as a point of the walk.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/EngineFixture.h"
#include "engine/animation/Animator.h"
#include "render/MeshData.h"
#include "render/Pose.h"

namespace {

using engine::Primitive;
using engine::PrimitiveShape;
using render::PartKind;

// With w at 1 the matrix's translation applies to the point as well.
glm::vec3 Apply(const glm::mat4& m, glm::vec3 p) {
    return glm::vec3(m * glm::vec4(p, 1));
}

// A person as the scene data builds one: a capsule body, legs hanging from the hips.
Primitive Part(PrimitiveShape shape, glm::vec3 position, glm::vec3 scale, const char* part) {
    Primitive p;
    p.shape = shape;
    p.position = position;
    p.scale = scale;
    p.part = part;
    return p;
}
// Capsules are 2 tall before scaling, so this body spans 0.95 - 0.35 = 0.6 to 1.3 in height, and
// the legs below reach from 0 to 0.64.
const Primitive kBody = Part(PrimitiveShape::Capsule, {0, 0.95f, 0}, {0.42f, 0.35f, 0.3f}, "body");
const Primitive kLegL = Part(PrimitiveShape::Capsule, {-0.11f, 0.32f, 0}, {0.15f, 0.32f, 0.15f}, "legL");
const Primitive kLegR = Part(PrimitiveShape::Capsule, {0.11f, 0.32f, 0}, {0.15f, 0.32f, 0.15f}, "legR");
const Primitive kArmL = Part(PrimitiveShape::Capsule, {-0.3f, 0.95f, 0}, {0.12f, 0.3f, 0.12f}, "armL");

// Where a limb's bottom end (its foot or hand) is in the posed model.
glm::vec3 End(const Primitive& limb, const render::PoseChannels& pose) {
    // -1 in y is the lower end of the unscaled capsule. For the arm at rest, that is 0.95 - 0.3 =
    // 0.65.
    return Apply(render::PosedPrimitiveMatrix(limb, render::PartKindOf(limb.part), pose), {0, -1, 0});
}
// The other end, where the limb is jointed: 0.95 + 0.3 = 1.25 for the arm at rest.
glm::vec3 Top(const Primitive& limb, const render::PoseChannels& pose) {
    return Apply(render::PosedPrimitiveMatrix(limb, render::PartKindOf(limb.part), pose), {0, 1, 0});
}

class Pose : public ::testing::Test, public test_support::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene("empty", [](engine::Runtime&) {});
    }
    // Parameters have to be added before a test sets them. An empty list gives an animator that
    // has states but no parameters.
    engine::Animator* MakeAnimator(std::vector<std::pair<const char*, float>> floats,
                                   std::vector<const char*> states) {
        engine::GameObject* o = runtime.CreateGameObject("Model");
        auto* animator = o->AddComponent<engine::Animator>();
        for (auto [name, value] : floats)
            animator->AddParameter(name, engine::AnimatorParameterType::Float, value);
        for (const char* state : states) animator->states.push_back({state, 1.0f, true, 1.0f});
        return animator;
    }
};

TEST_F(Pose, WithoutAnAnimatorOrAPartEveryPrimitiveStaysWhereTheDataPutsIt) {
    // Without an animator the clock must not matter to these parts, so any time will do.
    const render::PoseChannels rest = render::AnimatorPose(nullptr, 3.7f);
    for (const Primitive& p : {kBody, kLegL, kArmL}) {
        const glm::mat4 placed = render::PrimitiveMatrix(p);
        const glm::mat4 posed = render::PosedPrimitiveMatrix(p, render::PartKindOf(p.part), rest);
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r) EXPECT_NEAR(posed[c][r], placed[c][r], 1e-6f) << p.part;
    }
    // Unknown and empty part names fall back to a part without motion of its own.
    EXPECT_EQ(render::PartKindOf("wing"), PartKind::Rigid);
    EXPECT_EQ(render::PartKindOf(""), PartKind::Rigid);
}

TEST_F(Pose, FatValueWidensTheBodyAndPushesAttachedPartsOutButLeavesLimbSizesAlone) {
    engine::Animator* animator = MakeAnimator({{"FatValue", 0.0f}}, {"Swim"});
    const render::PoseChannels thin = render::AnimatorPose(animator, 0);
    animator->SetFloat("FatValue", 1.0f);
    const render::PoseChannels fat = render::AnimatorPose(animator, 0);
    EXPECT_GT(fat.bodyWidth, thin.bodyWidth * 1.3f);
    EXPECT_GT(fat.bodyHeight, thin.bodyHeight);

    const auto width = [](const render::PoseChannels& pose, const Primitive& p) {
        // The first column is where the x axis goes, so its length is the width of the part,
        // whichever way it is turned.
        return glm::length(glm::vec3(render::PosedPrimitiveMatrix(p, render::PartKindOf(p.part), pose)[0]));
    };
    // The body must widen by exactly the ratio of the channels, while the leg, checked next, keeps
    // its width and just moves.
    EXPECT_NEAR(width(fat, kBody) / width(thin, kBody), fat.bodyWidth / thin.bodyWidth, 1e-4f);
    EXPECT_NEAR(width(fat, kLegL), width(thin, kLegL), 1e-5f);
    // The left leg is at a negative x, so further out means smaller.
    EXPECT_LT(End(kLegL, fat).x, End(kLegL, thin).x);  // the left leg moved further left

    animator->SetFloat("FatValue",
                       25.0f);  // the shown value is bounded; a wild one does not explode the model
    // A value of 25 has to be limited before it reaches the width, or the body would fill the
    // screen.
    EXPECT_LT(render::AnimatorPose(animator, 0).bodyWidth, 3.0f);
}

TEST_F(Pose, SquashMakesTheWholeModelShorterAndWiderAboutItsFeetAndStretchTheOpposite) {
    engine::Animator* animator = MakeAnimator({{"Squash", 0.0f}}, {"Swim"});
    const glm::vec3 head(0, 2, 0.5f);
    // The inverse takes out the body's own placement, which leaves the transform of the whole
    // model. That lets any point be tried, such as the head, without a primitive there.
    const auto placed = [&](const render::PoseChannels& pose) {
        return Apply(render::PosedPrimitiveMatrix(kBody, PartKind::Rigid, pose) *
                         glm::inverse(render::PrimitiveMatrix(kBody)),
                     head);
    };
    const glm::vec3 rest = placed(render::AnimatorPose(animator, 0));
    animator->SetFloat("Squash", -0.2f);
    const glm::vec3 flat = placed(render::AnimatorPose(animator, 0));
    // A squash of -0.2 scales the height by 0.8, so a head resting at 2 comes down to 1.6. The
    // depth grows by half as much, from 0.5 to 0.55.
    EXPECT_NEAR(flat.y, rest.y * 0.8f, 1e-4f);
    EXPECT_NEAR(flat.z, rest.z * 1.1f, 1e-4f);
    animator->SetFloat("Squash", 0.2f);
    // The same rule with the sign turned: 1 + 0.2.
    EXPECT_NEAR(placed(render::AnimatorPose(animator, 0)).y, rest.y * 1.2f, 1e-4f);
    EXPECT_NEAR(
        Apply(render::PosedPrimitiveMatrix(kBody, PartKind::Rigid, render::AnimatorPose(animator, 0)) *
                  glm::inverse(render::PrimitiveMatrix(kBody)),
              {0, 0, 0})
            .y,
        0, 1e-5f)
        << "the feet stay on the ground";
}

TEST_F(Pose, RipplesOnWaterDriftWithTheClockOnTheirOwnEachInItsOwnPhase) {
    // The two ripples differ in z alone, so a difference in their drift must come from where they
    // lie.
    const Primitive near = Part(PrimitiveShape::Box, {0, 0.05f, -4}, {6, 0.01f, 0.3f}, "wave");
    const Primitive far = Part(PrimitiveShape::Box, {0, 0.05f, 3}, {6, 0.01f, 0.3f}, "wave");
    // The null animator leaves the clock as the one thing that changes. The fourth column holds
    // the ripple's position.
    const auto at = [](const Primitive& p, float seconds) {
        return glm::vec3(
            render::PosedPrimitiveMatrix(p, PartKind::Wave, render::AnimatorPose(nullptr, seconds))[3]);
    };
    EXPECT_EQ(render::PartKindOf("wave"), PartKind::Wave);
    float nearMoved = 0;
    for (float t = 0; t < 5; t += 0.25f) {
        // Keeps the greatest drift over 20 samples. At each single one the ripple must stay within
        // 0.5 of its place, and at some time it must have moved more than 0.3, or the water would
        // look still.
        nearMoved = std::max(nearMoved, std::abs(at(near, t).z - near.position.z));
        EXPECT_LT(std::abs(at(near, t).z - near.position.z), 0.5f);
        EXPECT_LT(std::abs(at(near, t).y - near.position.y), 0.02f);
    }
    EXPECT_GT(nearMoved, 0.3f);
    EXPECT_NE(at(near, 1).z - near.position.z, at(far, 1).z - far.position.z);
}

TEST_F(Pose, SpeedSwingsTheLegsInOppositeDirectionsAboutTheHips) {
    engine::Animator* animator = MakeAnimator({{"Speed", 0.0f}}, {"Idle"});
    // Standing still has to give a swing of exactly 0, at different times, so the legs do not
    // creep.
    for (float when : {0.1f, 0.3f, 0.7f}) EXPECT_EQ(render::AnimatorPose(animator, when).legSwing, 0) << when;

    animator->SetFloat("Speed", 3.0f);
    const float when = 0.15f;  // a quarter of a stride in
    const render::PoseChannels walking = render::AnimatorPose(animator, when);
    // Checked first, because a swing near 0 would leave the signs below to rounding.
    ASSERT_GT(std::abs(walking.legSwing), 10.0f);
    const float left = End(kLegL, walking).z, right = End(kLegR, walking).z;
    // Both legs rest at z 0, so a negative product means that the feet are on opposite sides of
    // the hips.
    EXPECT_LT(left * right, 0) << "one foot forward, the other back";
    EXPECT_NEAR(left, -right, 1e-4f);
    // The hip joint does not move with the swing (only the whole body bobs).
    const render::PoseChannels still = render::StatePose("Idle", 0, 0, when);
    EXPECT_NEAR(Top(kLegL, walking).z, Top(kLegL, still).z, 1e-4f);
    // The root offset is taken off on both sides, since the bob of the whole body also lifts the
    // hip.
    EXPECT_NEAR(Top(kLegL, walking).y - walking.rootOffset.y, Top(kLegL, still).y - still.rootOffset.y,
                1e-4f);

    // Running strides further than walking.
    const auto stride = [&](float speed) {
        animator->SetFloat("Speed", speed);
        // The widest of 200 samples over two seconds is compared, because at one moment the two
        // speeds may be at different points of their stride.
        float widest = 0;
        for (int i = 0; i < 200; ++i)
            widest = std::max(widest, std::abs(render::AnimatorPose(animator, i * 0.01f).legSwing));
        return widest;
    };
    EXPECT_GT(stride(8.0f), stride(2.0f) * 1.5f);
}

struct StateCase {
    const char* state;
    float seconds;
    bool armsUp;     // the hand above the shoulder
    bool offGround;  // the whole model lifted
};

class StatePoses : public ::testing::TestWithParam<StateCase> {};

TEST_P(StatePoses, EachStateHasItsOwnMotion) {
    const StateCase c = GetParam();
    const render::PoseChannels pose = render::StatePose(c.state, c.seconds, 0, c.seconds);
    // The lift of the whole model is taken off, so a jump with hanging arms does not count as arms
    // up.
    const float hand = End(kArmL, pose).y - pose.rootOffset.y;
    const float shoulder = Top(kArmL, render::PoseChannels{}).y;
    EXPECT_EQ(hand > shoulder, c.armsUp) << "hand " << hand << " shoulder " << shoulder;
    // A lift of up to 0.05 still counts as on the ground, which leaves room for a small bob.
    EXPECT_EQ(pose.rootOffset.y > 0.05f, c.offGround) << pose.rootOffset.y;
}

// React is listed twice, in the hop at 0.3 and after it at 0.6, so the index is added to keep the
// test names unique. An unknown state must give a pose with its arms down and its feet on the
// ground.
INSTANTIATE_TEST_SUITE_P(
    States, StatePoses,
    ::testing::Values(StateCase{"Idle", 0.5f, false, false}, StateCase{"Walk", 0.5f, false, false},
                      StateCase{"React", 0.3f, true, true}, StateCase{"React", 0.6f, false, false},
                      StateCase{"Float", 0.5f, true, false}, StateCase{"Dance", 0.125f, true, true},
                      StateCase{"Win", 0.25f, true, true}, StateCase{"NoSuchState", 0.5f, false, false}),
    [](const auto& test) { return std::string(test.param.state) + std::to_string(test.index); });

TEST_F(Pose, TheJumpPitchesFromNoseUpToNoseDownOverTheFlight) {
    // A negative pitch is nose up. The pose depends on the time in the state, so the clock can
    // stay at 0.
    EXPECT_LT(render::StatePose("Jump", 0, 0, 0).rootEuler.x, -10);
    EXPECT_GT(render::StatePose("Jump", 2.3f, 0, 0).rootEuler.x, 10);
    EXPECT_GT(render::StatePose("Jump", 5.0f, 0, 0).rootEuler.x, 10);  // and stays there after landing
}

TEST_F(Pose, ACrossFadeBlendsThePreviousStateIntoTheCurrentOne) {
    engine::Animator* animator = MakeAnimator({}, {"Idle", "Dance"});
    animator->Play("Idle");
    // One frame lets Idle take effect as the state that the fade starts from.
    Frames(1);
    animator->CrossFade("Dance", 1.0f);
    Frames(30);  // half way
    const float weight = animator->crossFadeWeight();
    // The exact weight depends on how the frames are counted, so it is read from the animator and
    // merely has to be well between the two states.
    ASSERT_GT(weight, 0.3f);
    ASSERT_LT(weight, 0.7f);
    const float when = 2.0f;
    const render::PoseChannels blended = render::AnimatorPose(animator, when);
    // The fading state goes on with its own time, apart from the time of the new state. Using one
    // time for both would give a different pose.
    const render::PoseChannels idle = render::StatePose("Idle", animator->previousStateTime(), 0, when);
    const render::PoseChannels dance = render::StatePose("Dance", animator->timeInState(), 0, when);
    // Linear from the old state to the new one: a weight of 0.5 is midway between the two arm
    // angles.
    EXPECT_NEAR(blended.armRaise, idle.armRaise + (dance.armRaise - idle.armRaise) * weight, 1e-3f);
    // 70 frames in all, at 30 to half a second, is past the end of the fade, so nothing of Idle
    // may be left.
    Frames(40);
    EXPECT_NEAR(render::AnimatorPose(animator, when).armRaise,
                render::StatePose("Dance", animator->timeInState(), 0, when).armRaise, 1e-4f);
}

// What may be drawn as a picture of the walk: standing and walking at any speed and point of the
// stride, and a fade between them; nothing that hops, raises its arms, turns or fattens.
TEST_F(Pose, OnlyStandingAndWalkingPosesReadAsAPointOfTheStride) {
    for (float when : {0.0f, 0.3f, 0.71f, 1.9f})
        for (float speed : {0.0f, 0.8f, 2.5f, 5.0f, 9.0f}) {
            // Time in the state and clock are set alike, so one number moves the whole stride.
            const render::PoseChannels walk = render::StatePose("Walk", when, speed, when);
            const std::optional<float> swing = render::WalkSwing(walk);
            ASSERT_TRUE(swing) << "speed " << speed << " at " << when;
            // The swing is a single number, so this checks that legs and arms can both be rebuilt
            // from it.
            const render::PoseChannels baked = render::WalkPose(*swing);
            EXPECT_NEAR(baked.legSwing, walk.legSwing, 1e-3f);
            EXPECT_NEAR(baked.armSwing, walk.armSwing, 1e-3f);
            // Standing is a swing of 0, so a mix of standing and walking is a smaller swing and
            // must still be accepted.
            const render::PoseChannels fading =
                render::Blend(render::StatePose("Idle", 1, 0, when), walk, 0.4f);
            EXPECT_TRUE(render::WalkSwing(fading));
        }
    for (const char* state : {"React", "Float", "Jump", "Win", "Dance", "Swim"})
        EXPECT_FALSE(render::WalkSwing(render::StatePose(state, 0.25f, 2.5f, 0.4f))) << state;
    // A plain walk but for the width. Drawn as a picture, the person would suddenly turn thin
    // again.
    render::PoseChannels fat = render::StatePose("Walk", 0.2f, 2.5f, 0.2f);
    fat.bodyWidth = 1.3f;
    EXPECT_FALSE(render::WalkSwing(fat));
    // The last moment of a hop fading into the walk is still a hop.
    EXPECT_FALSE(render::WalkSwing(
        render::Blend(render::StatePose("React", 0.3f, 0, 1), render::StatePose("Walk", 0, 2.5f, 1), 0.5f)));
}

}  // namespace
