/*
 * Checks the engine's frame-driven services and a few helpers: wall-clock timers, pointer input,
 * random numbers, type names, colour tags and transforms. The timer and pointer tests share a
 * fixture and work in two steps: they post a timer or feed a pointer event, then run frames, and
 * only after those frames look at the outcome. The transform tests build an engine of their own
 * and read poses straight after each change, with no frame between.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/Random.h"
#include "engine/TypeName.h"

using namespace test_support;

namespace Templates {
// These stand outside the unnamed namespace below because the expected names hold just the
// enclosing namespaces.
struct Observer {};
namespace UI {
struct FinishPanel {};
}  // namespace UI
}  // namespace Templates

namespace {

struct Frame : ::testing::Test, EngineFixture {};

TEST_F(Frame, WallClockTimersRunAtTheEndOfAFrameInDueOrder) {
    LoadScene("A", [](engine::Runtime& rt) { rt.CreateGameObject("x"); });
    std::vector<int> ran;
    runtime.timers().Post(30, [&] { ran.push_back(30); });
    runtime.timers().Post(10, [&] { ran.push_back(10); });
    // Posted between two timers due at the same moment, so the test shows that a throwing timer is
    // logged and does not keep the next one from running.
    runtime.timers().Post(10, [&] { throw engine::GameError("timer failed"); });
    runtime.timers().Post(10, [&] { ran.push_back(11); });
    Frames(1, 0.016f);  // clock at 16 ms
    // Timers due together run in the order they were posted, and 30 must wait: the clock stands at
    // 16 ms.
    EXPECT_EQ(ran, (std::vector<int>{10, 11}));
    EXPECT_TRUE(log.Contains("timer failed"));
    // The clock reaches 32 ms, past the 30 ms timer; those already run do not run again.
    Frames(1, 0.016f);
    EXPECT_EQ(ran, (std::vector<int>{10, 11, 30}));
}

TEST_F(Frame, PointerIsSampledOncePerFrame) {
    LoadScene("A", [](engine::Runtime& rt) { rt.CreateGameObject("x"); });
    auto& input = runtime.input();
    input.PointerPressed({10, 20});
    Frames(1);
    EXPECT_TRUE(input.GetMouseButtonDown());
    EXPECT_TRUE(input.GetMouseButton());
    input.PointerMoved({22, 25});
    Frames(1);
    // Down holds for the one frame that took the press, while the button itself stays held until
    // the release.
    EXPECT_FALSE(input.GetMouseButtonDown());
    EXPECT_TRUE(input.GetMouseButton());
    EXPECT_EQ(input.mousePosition(), glm::vec2(22, 25));
    input.PointerReleased({22, 25});
    Frames(1);
    EXPECT_TRUE(input.GetMouseButtonUp());
    EXPECT_FALSE(input.GetMouseButton());
    // A tap shorter than a frame still counts as a press.
    input.PointerPressed({1, 1});
    input.PointerReleased({1, 1});
    Frames(1);
    EXPECT_TRUE(input.GetMouseButtonDown());
    EXPECT_TRUE(input.GetMouseButtonUp());
    EXPECT_FALSE(input.GetMouseButton());
}

TEST(RandomNumbers, WholeNumbersExcludeTheUpperEndRealNumbersIncludeBoth) {
    engine::Random random(42);
    bool sawLow = false, sawHigh = false;
    // With three equally likely values, 2000 draws make missing 0 or 2 practically impossible, so
    // the fixed seed is not what lets this pass.
    for (int i = 0; i < 2000; ++i) {
        int v = random.Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        float f = random.Range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
        sawLow |= v == 0;
        sawHigh |= v == 2;
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // An empty range gives back its lower end.
    EXPECT_EQ(random.Range(5, 5), 5);
    // Equal seeds must give equal sequences.
    engine::Random a(7), b(7);
    EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

TEST(TypeNames, AreQualifiedWithDots) {
    EXPECT_EQ(engine::TypeName<Templates::Observer>(), "Templates.Observer");
    EXPECT_EQ(engine::TypeName<Templates::UI::FinishPanel>(), "Templates.UI.FinishPanel");
    EXPECT_EQ(engine::TypeName<float>(), "float");
}

TEST(ColourTags, BecomeTerminalColoursOrVanish) {
    // Without colour the tags go but the spaces inside them stay.
    EXPECT_EQ(engine::RenderColourTags("<color=red> Saved </color>", false), " Saved ");
    EXPECT_EQ(engine::RenderColourTags("<color=red>x</color>", true), "\x1b[31mx\x1b[0m");
}

TEST(Transforms, ParentingAndLookRotationFollowTheLeftHandedConvention) {
    EngineFixture f;
    f.LoadScene("A", [](engine::Runtime& rt) { rt.CreateGameObject("x"); });
    auto* parent = f.runtime.CreateGameObject("parent");
    auto* child = f.runtime.CreateGameObject("child", parent);
    parent->transform()->SetPosition({1, 0, 0});
    parent->transform()->SetEulerAngles({0, 90, 0});
    child->transform()->SetLocalPosition({0, 0, 2});
    // The parent's yaw turns the local offset (0, 0, 2) into (2, 0, 0), and its position adds (1,
    // 0, 0), which gives x = 3.
    glm::vec3 p = child->transform()->position();
    EXPECT_NEAR(p.x, 3, 1e-5);  // yaw 90° turns forward (+z) to the right (+x)
    EXPECT_NEAR(p.z, 0, 1e-5);
    // Leaving the parent keeps the world position by default, so the local position has to change.
    child->transform()->SetParent(nullptr);
    EXPECT_NEAR(child->transform()->position().x, 3, 1e-5);
    glm::quat look = engine::LookRotation({1, 0, 0});
    glm::vec3 f2 = look * glm::vec3(0, 0, 1);
    EXPECT_NEAR(f2.x, 1, 1e-5);
    glm::vec3 e = engine::QuatToEuler(engine::EulerToQuat({10, 20, 30}));
    EXPECT_NEAR(e.x, 10, 1e-3);
    EXPECT_NEAR(e.y, 20, 1e-3);
    EXPECT_NEAR(e.z, 30, 1e-3);
}

// World poses are kept between reads: each change above an object must reach it, however deep.
TEST(Transforms, KeptWorldPosesFollowEveryChangeAboveThem) {
    EngineFixture f;
    f.LoadScene("A", [](engine::Runtime& rt) { rt.CreateGameObject("x"); });
    engine::Transform* root = f.runtime.CreateGameObject("root")->transform();
    engine::Transform* middle = f.runtime.CreateGameObject("middle", root->gameObject())->transform();
    engine::Transform* leaf = f.runtime.CreateGameObject("leaf", middle->gameObject())->transform();
    engine::Transform* other = f.runtime.CreateGameObject("other")->transform();
    middle->SetLocalPosition({0, 0, 1});
    leaf->SetLocalPosition({0, 0, 1});
    // Reading the leaf here also refreshes the poses it depends on, so each call sets the starting
    // point for the next change.
    const auto expectAt = [&](glm::vec3 expected, const char* after) {
        const glm::vec3 p = leaf->position();
        EXPECT_NEAR(glm::distance(p, expected), 0, 1e-5) << after << ": " << p.x << " " << p.y << " " << p.z;
    };
    expectAt({0, 0, 2}, "built");
    root->SetLocalPosition({5, 0, 0});
    expectAt({5, 0, 2}, "root moved");
    middle->position();  // the middle is fresh again, the leaf not yet read
    root->SetLocalEulerAngles({0, 90, 0});
    expectAt({7, 0, 0}, "root turned");
    root->SetLocalScale({2, 2, 2});
    // The scale doubles the offset of 2 below the root: 5 + 4 = 9.
    expectAt({9, 0, 0}, "root scaled");
    EXPECT_NEAR(leaf->lossyScale().x, 2, 1e-5);
    root->SetLocalPosition({6, 0, 0});
    root->position();  // the root is fresh again, nothing under it read
    root->SetLocalPosition({4, 0, 0});
    // A pose left from the first move would give 6 + 4 = 10 here.
    expectAt({8, 0, 0}, "root moved twice, only itself read between");
    other->SetPosition({0, 10, 0});
    // With false the local pose is kept instead of the world one, so the middle lands at (0, 10,
    // 1), free of the old root's turn and scale.
    middle->SetParent(other, false);
    expectAt({0, 10, 2}, "middle moved to another parent");
    other->SetPosition({0, 20, 0});
    expectAt({0, 20, 2}, "new parent moved");
    root->SetPosition({100, 0, 0});
    expectAt({0, 20, 2}, "old parent moved");
    leaf->SetPosition({1, 1, 1});
    // The middle is at (0, 20, 1), so the world point (1, 1, 1) is (1, -19, 0) from there.
    EXPECT_NEAR(glm::distance(leaf->localPosition(), glm::vec3(1, -19, 0)), 0, 1e-5) << "set in the world";
}

}  // namespace
