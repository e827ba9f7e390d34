/*
 * Drives tweens through a running engine and checks where they leave their targets, when their
 * callbacks run and when they stop counting as active. The tests share one pattern: make a tween
 * on the scene's object, advance a whole number of frames, then compare values. Intermediate
 * values are compared with a tolerance because frame times add up with rounding, while end values
 * are mostly compared exactly, since a finished tween must land on its end. The curves behind
 * punch and jump are also checked by themselves, without an engine. Callbacks capture test locals
 * by reference, so these locals must outlive the frames that run them.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/EngineFixture.h"
#include "engine/tween/Curves.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

using namespace test_support;
using engine::tween::Ease;

namespace {

constexpr float kFrame = 0.1f;  // ten frames a second: easy sums

// SetUp builds a fresh scene and points object at its one transform. A pointer taken before
// another SetUp belongs to the previous scene and must not be used afterwards. The fixed step is
// set to one second, ten times the frame length used here.
struct TweenFixture : ::testing::Test, EngineFixture {
    engine::Transform* object = nullptr;
    void SetUp() override {
        runtime.time().SetFixedDeltaTime(1.0f);
        LoadScene("T", [&](engine::Runtime& rt) { object = rt.CreateGameObject("object")->transform(); });
    }
    // Adding one half before the cast rounds to the nearest whole frame. A quotient such as 0.3 /
    // 0.1 may come out slightly under 3, and plain truncation would then run two frames instead of
    // three.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
};

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

using TweenMaker = engine::tween::Tween (*)(engine::Transform&);
// make and read are plain function pointers, so the lambdas in the table cannot capture anything.
// They receive the transform as an argument, which lets one table serve a new object in each
// round.
struct TransformCase {
    const char* name;
    TweenMaker make;
    glm::vec3 (*read)(const engine::Transform&);
    glm::vec3 start, end;
};

TEST_F(TweenFixture, TransformTweensFollowTheDefaultEaseAndLandExactlyOnTheirEnd) {
    const TransformCase cases[] = {
        {"move",
         [](engine::Transform& t) {
             return engine::tween::Move(t, {10, 0, 0}, 1.0f);
         },
         [](const engine::Transform& t) { return t.position(); },
         {0, 0, 0},
         {10, 0, 0}},
        {"local move",
         [](engine::Transform& t) {
             return engine::tween::LocalMove(t, {0, 4, 0}, 1.0f);
         },
         [](const engine::Transform& t) { return t.localPosition(); },
         {0, 0, 0},
         {0, 4, 0}},
        {"scale",
         [](engine::Transform& t) { return engine::tween::Scale(t, 3.0f, 1.0f); },
         [](const engine::Transform& t) { return t.localScale(); },
         {1, 1, 1},
         {3, 3, 3}},
    };
    for (const TransformCase& c : cases) {
        // The framework has already called SetUp once before the body. Calling it again gives each
        // case a new object, so a position or scale left by the case before cannot shift the start
        // value.
        SetUp();
        bool completed = false;
        engine::tween::Tween handle = c.make(*object).OnComplete([&] { completed = true; });
        // Five frames of 0.1 s reach half of the one second duration. OutQuad gives 1 - (1 -
        // 0.5)^2 = 0.75, so the move from 0 to 10 stands at 7.5.
        Seconds(0.5f);
        // OutQuad at one half is three quarters of the way.
        ExpectNear(c.read(*object), c.start + (c.end - c.start) * 0.75f);
        EXPECT_TRUE(handle.IsActive()) << c.name;
        Seconds(0.5f);
        // Exact equality is intended: the last update has to write the end value itself, not a
        // value interpolated with rounding.
        EXPECT_EQ(c.read(*object), c.end) << c.name;
        EXPECT_TRUE(completed) << c.name;
        EXPECT_FALSE(handle) << c.name << ": the handle reads as empty once the tween ended";
    }
}

TEST_F(TweenFixture, StartValueIsReadAfterTheDelayAndCompletionRunsOnce) {
    int completions = 0;
    // The delay comes before the duration, so this tween waits five frames and then runs ten,
    // ending 1.5 s after it was made.
    engine::tween::Move(*object, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnComplete([&] {
        ++completions;
    });
    Seconds(0.3f);
    object->SetPosition({2, 0, 0});  // moved while the tween waits: it starts from here
    Seconds(0.2f);
    // The delay has just run out, and the object still stands where the test put it.
    ExpectNear(object->position(), {2, 0, 0});
    Seconds(0.5f);
    // Half of the way from 2 to 10 is 6. A start value read when the tween was made would be 0 and
    // would give 5 here.
    ExpectNear(object->position(), {6, 0, 0});
    // Runs far beyond the end, so a completion that repeated on later frames would be counted.
    Seconds(2.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenFixture, RotationTakesTheShortestWay) {
    object->SetEulerAngles({0, 350, 0});
    // The short way is 20 degrees, from 350 up through 360 to 10. Interpolating the plain numbers
    // would go down through 180 instead.
    engine::tween::Rotate(*object, glm::vec3(0, 10, 0), 1.0f).SetEase(Ease::Linear);
    Seconds(0.5f);
    // Half way from 350 to 10 through 0, not back through 180.
    const glm::quat expected = engine::EulerToQuat({0, 0, 0});
    // A quaternion and its negative describe the same rotation, so the absolute dot product is
    // compared: it is 1 for equal rotations whichever sign comes out.
    EXPECT_NEAR(std::abs(glm::dot(object->rotation(), expected)), 1.0f, 1e-5f);
    Seconds(0.5f);
    EXPECT_NEAR(std::abs(glm::dot(object->rotation(), engine::EulerToQuat({0, 10, 0}))), 1.0f, 1e-6f);
}

TEST_F(TweenFixture, CompleteJumpsEveryTweenOfATransformToItsEndAndRunsItsCompletion) {
    engine::Transform* other = runtime.CreateGameObject("other")->transform();
    std::vector<std::string> order;
    engine::tween::Scale(*object, 2.0f, 5.0f).OnComplete([&] {
        order.push_back("scale");
        // A tween begun by a completion is not completed with the others.
        engine::tween::Move(*object, {0, 0, 9}, 1.0f);
    });
    // This move is still inside its three second delay when Complete is called, which shows that a
    // waiting tween jumps to its end as well.
    engine::tween::Move(*object, {5, 0, 0}, 5.0f).SetDelay(3.0f).OnComplete([&] { order.push_back("move"); });
    engine::tween::Move(*other, {1, 1, 1}, 5.0f);
    Seconds(0.2f);
    // The result counts the scale and the delayed move. The move begun inside the scale's
    // completion is left out, otherwise the count would be 3.
    EXPECT_EQ(engine::tween::Complete(*object), 2);
    EXPECT_EQ(order, (std::vector<std::string>{"scale", "move"}));
    EXPECT_EQ(object->localScale(), glm::vec3(2, 2, 2));
    // The new move towards (0, 0, 9) has not had a frame yet, so the position is still the end of
    // the completed one.
    EXPECT_EQ(object->position(), glm::vec3(5, 0, 0));
    EXPECT_EQ(engine::tween::CountOf(*object), 1);
    EXPECT_EQ(engine::tween::CountOf(*other), 1) << "other transforms' tweens run on";
}

TEST_F(TweenFixture, KillStopsWithoutCompletionUnlessAsked) {
    int completions = 0;
    engine::tween::Tween a =
        engine::tween::Move(*object, {10, 0, 0}, 1.0f).OnComplete([&] { ++completions; });
    Seconds(0.5f);
    // Taken at mid-flight. Kill without an argument must leave the object here, neither returning
    // it to the start nor moving it to the end.
    const glm::vec3 where = object->position();
    a.Kill();
    Seconds(1.0f);
    EXPECT_EQ(object->position(), where);
    EXPECT_EQ(completions, 0);
    engine::tween::Tween b = engine::tween::Scale(*object, 4.0f, 1.0f).OnComplete([&] { ++completions; });
    // No frame has run since this tween was made. Kill(true) still applies the end value and calls
    // the completion at once, and the handle turns empty.
    b.Kill(true);
    EXPECT_EQ(object->localScale(), glm::vec3(4, 4, 4));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(b);
}

TEST_F(TweenFixture, TweensOfADestroyedTransformOrLinkedObjectEndSilently) {
    engine::GameObject* doomed = runtime.CreateGameObject("doomed");
    engine::GameObject* owner = runtime.CreateGameObject("owner");
    int completions = 0;
    float value = 0;
    engine::tween::Tween move =
        engine::tween::Move(*doomed->transform(), {1, 0, 0}, 0.5f).OnComplete([&] { ++completions; });
    // A value tween has no transform of its own to depend on, so SetLink ties its life to the
    // owner object.
    engine::tween::Tween linked =
        engine::tween::Value(0.0f, 1.0f, 0.5f, [&](float v) { value = v; }).SetLink(*owner).OnComplete([&] {
            ++completions;
        });
    // One frame lets both tweens start. The second that follows is longer than their 0.5 s, so
    // they would have completed had they survived the destruction.
    Seconds(0.1f);
    runtime.Destroy(doomed);
    runtime.Destroy(owner);
    Seconds(1.0f);
    EXPECT_FALSE(move);
    EXPECT_FALSE(linked);
    EXPECT_EQ(completions, 0);
    // The setter never received the end value, so the linked tween was dropped rather than
    // completed.
    EXPECT_LT(value, 1.0f);
    EXPECT_EQ(runtime.tweens().Count(), 0);
}

TEST_F(TweenFixture, ValueTweensDriveTheirSetter) {
    std::vector<float> seen;
    glm::vec3 v3{0};
    engine::tween::Value(10.0f, 20.0f, 1.0f, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
    engine::tween::Value(glm::vec3(0), glm::vec3(2, 4, 6), 1.0f, [&](glm::vec3 v) {
        v3 = v;
    }).SetEase(Ease::InQuad);
    Seconds(0.5f);
    EXPECT_NEAR(seen.back(), 15.0f, 1e-4f);
    // InQuad at one half is 0.25, and a quarter of (2, 4, 6) is (0.5, 1, 1.5).
    ExpectNear(v3, glm::vec3(0.5f, 1.0f, 1.5f));
    Seconds(0.5f);
    EXPECT_EQ(seen.back(), 20.0f);
    EXPECT_EQ(v3, glm::vec3(2, 4, 6));
}

TEST_F(TweenFixture, AFailingCallbackIsLoggedAndTheOtherTweensRunOn) {
    bool secondDone = false;
    engine::tween::Move(*object, {1, 0, 0}, 0.2f).OnComplete([] {
        throw engine::GameError("completion failed");
    });
    // The setter throws for values above one half, so it fails before or at the end value 1. The
    // single log entry expected below shows that the tween is not updated again after the throw.
    engine::tween::Value(0.0f, 1.0f, 0.2f, [](float v) {
        if (v > 0.5f) throw engine::GameError("setter failed");
    });
    engine::tween::Scale(*object, 2.0f, 0.2f).OnComplete([&] { secondDone = true; });
    Seconds(0.5f);
    EXPECT_TRUE(secondDone);
    EXPECT_EQ(log.Count("completion failed"), 1);
    EXPECT_EQ(log.Count("setter failed"), 1) << "a tween whose setter fails ends there";
    EXPECT_EQ(runtime.tweens().Count(), 0);
}

TEST_F(TweenFixture, ZeroDurationTweenEndsOnItsFirstUpdate) {
    bool done = false;
    engine::tween::Scale(*object, 0.0f, 0.0f).OnComplete([&] { done = true; });
    // Making the tween must not complete it on the spot, even with no duration. The caller can
    // therefore still attach OnComplete before the first update.
    EXPECT_FALSE(done);
    Frames(1, kFrame);
    EXPECT_TRUE(done);
    EXPECT_EQ(object->localScale(), glm::vec3(0));
}

// ---- punch and jump ----

TEST(PunchCurve, ShortPunchGoesOutAndBackInTwoSwings) {
    // 0.4 s at vibrato 1 is fewer than two swings: it makes two, a third and two thirds long.
    const engine::tween::PunchCurve curve({0.2f, 0.2f, 0.2f}, 0.4f, 1, 3.0f);
    ASSERT_EQ(curve.targets().size(), 2u);
    EXPECT_NEAR(curve.shares()[0], 1.0f / 3.0f, 1e-6f);
    // One third is the end of the first swing, where the offset is the full punch.
    ExpectNear(curve.OffsetAt(1.0f / 3.0f, Ease::OutQuad), {0.2f, 0.2f, 0.2f});
    // One sixth is half of the first swing: OutQuad gives 0.75, so 0.2 becomes 0.15.
    ExpectNear(curve.OffsetAt(1.0f / 6.0f, Ease::OutQuad), glm::vec3(0.2f * 0.75f));
    // Two thirds is half of the second swing, which is two thirds long. Three quarters of the way
    // back leaves 0.25 of 0.2, or 0.05.
    ExpectNear(curve.OffsetAt(1.0f / 3.0f + 1.0f / 3.0f, Ease::OutQuad), glm::vec3(0.2f * 0.25f));
    ExpectNear(curve.OffsetAt(1.0f, Ease::OutQuad), glm::vec3(0));
}

TEST(PunchCurve, LongPunchSwingsBothWaysWithFallingStrength) {
    const glm::vec3 punch(1, 0, 0);
    const engine::tween::PunchCurve curve(punch, 1.0f, 10, 0.5f);
    const auto& targets = curve.targets();
    ASSERT_EQ(targets.size(), 10u);
    EXPECT_EQ(targets[0], punch);
    // Strength falls by a tenth per swing. The second swing has 0.9 left and goes backwards, where
    // the elasticity of 0.5 halves it to -0.45; the third goes forwards again at 0.8.
    EXPECT_NEAR(targets[1].x, -0.9f * 0.5f, 1e-5f) << "back past the start by the elasticity";
    EXPECT_NEAR(targets[2].x, 0.8f, 1e-5f);
    EXPECT_EQ(targets.back(), glm::vec3(0));
    float total = 0;
    for (std::size_t i = 0; i < curve.shares().size(); ++i) {
        total += curve.shares()[i];
        if (i > 0) {
            EXPECT_GT(curve.shares()[i], curve.shares()[i - 1]) << "later swings last longer";
        }
    }
    // Shares are fractions of the whole duration, so they must add up to one for the last swing to
    // end with the tween.
    EXPECT_NEAR(total, 1.0f, 1e-5f);
}

TEST(JumpCurve, ArcsRiseToThePowerAndLandOnTheLine) {
    struct Case {
        float progress;
        int jumps;
        float height;
    };
    const Case cases[] = {{0.0f, 1, 0.0f},          {0.5f, 1, 8.0f}, {0.25f, 1, 8.0f * 0.75f},
                          {0.75f, 1, 8.0f * 0.75f}, {1.0f, 1, 0.0f}, {0.25f, 2, 8.0f},
                          {0.5f, 2, 0.0f},          {0.75f, 2, 8.0f}};
    // With two jumps each arc takes half of the progress: 0.25 is the top of the first, 0.5 the
    // landing between them and 0.75 the top of the second.
    for (const Case& c : cases)
        EXPECT_NEAR(engine::tween::JumpHeight(c.progress, 8.0f, c.jumps), c.height, 1e-4f)
            << c.progress << " " << c.jumps;
}

TEST_F(TweenFixture, PunchScaleReturnsToTheStartScale) {
    object->SetLocalScale({1, 1, 1});
    bool done = false;
    engine::tween::PunchScale(*object, {0.2f, 0.2f, 0.2f}, 0.4f, 1, 3.0f)
        .SetEase(Ease::OutQuad)
        .OnComplete([&] { done = true; });
    float peak = 0;
    for (int i = 0; i < 41; ++i) {  // 40 steps of 0.01 s fall a rounding short of 0.4 s
        Frames(1, 0.01f);
        peak = std::max(peak, object->localScale().x);
    }
    // The top lies at a third of 0.4 s, about 0.133 s, between two frames. At 0.13 s the first
    // swing is 0.975 done, and OutQuad gives 0.9994 of 0.2, so the sampled peak of 1.1999 is
    // within the tolerance.
    EXPECT_NEAR(peak, 1.2f, 1e-3f);
    EXPECT_TRUE(done);
    EXPECT_EQ(object->localScale(), glm::vec3(1, 1, 1));
}

TEST_F(TweenFixture, JumpEasesTheWholeRunAndLandsOnTheEnd) {
    object->SetPosition({0, 0, 0});
    engine::tween::Jump(*object, {10, 2, 0}, 8.0f, 1, 2.0f).SetEase(Ease::InOutQuad);
    Seconds(1.0f);
    // InOutQuad at one half is one half: mid-way and at the top of the arc.
    ExpectNear(object->position(), {5, 1 + 8, 0}, 1e-3f);
    Seconds(0.5f);
    // 1.5 s of 2 s is progress 0.75, which InOutQuad turns into 0.875. Both the straight line and
    // the arc height must use this eased value, so x is 8.75.
    const float e = engine::tween::Evaluate(Ease::InOutQuad, 0.75f);
    ExpectNear(object->position(), {10 * e, 2 * e + engine::tween::JumpHeight(e, 8, 1), 0}, 1e-3f);
    Seconds(0.5f);
    EXPECT_EQ(object->position(), glm::vec3(10, 2, 0));
}

}  // namespace
