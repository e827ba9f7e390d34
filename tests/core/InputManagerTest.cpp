/*
 * Feeds pointer events to the runtime and checks, frame by frame, which movement the input manager
 * publishes. SetUp gives each test a scene with one manager and one frame already run. The
 * manager's values change when a frame runs, so the tests queue an event, step, and only then
 * read.
 */
#include <gtest/gtest.h>

#include <functional>

#include "CoreFixture.h"
#include "core/InputManager.h"

using namespace test_support;

namespace {

using Templates::InputManager;

class InputManagerTest : public CoreFixture {
  protected:
    InputManager* input_ = nullptr;
    void SetUp() override {
        LoadScene("Level", [&](engine::Runtime& rt) {
            input_ = rt.CreateGameObject("Input")->AddComponent<InputManager>();
        });
        Frames(1);
    }
    engine::Input& pointer() { return runtime.input(); }
};

TEST_F(InputManagerTest, TheDeltaIsTheMovementSinceThePreviousFrameWhileHeld) {
    struct Case {
        const char* name;
        bool invertVertical;
        glm::vec2 delta, normalized;
    };
    // The movement (12, 5) is 13 long, hence the divisions by 13. Inverting flips the sign of y
    // and leaves x alone.
    const Case cases[] = {
        {"plain", false, {12, 5}, {12.0f / 13, 5.0f / 13}},
        {"inverted", true, {12, -5}, {12.0f / 13, -5.0f / 13}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        input_->invertVertical = c.invertVertical;
        pointer().PointerPressed({100, 200});
        Frames(1);
        EXPECT_EQ(input_->InputDelta, glm::vec2(0, 0)) << "the touch-down frame";
        Frames(1);
        EXPECT_EQ(input_->InputDelta, glm::vec2(0, 0)) << "held still";

        pointer().PointerMoved({112, 205});
        Frames(1);
        EXPECT_EQ(input_->InputDelta, c.delta);
        EXPECT_FLOAT_EQ(input_->InputDeltaNormalized.x, c.normalized.x);
        EXPECT_FLOAT_EQ(input_->InputDeltaNormalized.y, c.normalized.y);

        // Released away from the last held position, so a manager that still measured on release
        // would report (38, 95).
        pointer().PointerReleased({150, 300});
        Frames(1);
        EXPECT_EQ(input_->InputDelta, glm::vec2(0, 0)) << "released";
        EXPECT_EQ(input_->InputDeltaNormalized, glm::vec2(0, 0));
    }
}

TEST_F(InputManagerTest, ANewTouchStartsFromItsOwnPositionNotTheLastHeldOne) {
    pointer().PointerPressed({10, 10});
    Frames(1);
    pointer().PointerReleased({10, 10});
    Frames(1);
    pointer().PointerPressed({500, 900});
    Frames(1);
    // Measured from the old touch at (10, 10) this would be (490, 890).
    EXPECT_EQ(input_->InputDelta, glm::vec2(0, 0));
    pointer().PointerMoved({503, 896});
    Frames(1);
    EXPECT_EQ(input_->InputDelta, glm::vec2(3, -4));
}

// A finger held while a new scene comes up, or while the manager is off, moves nothing at first.
TEST_F(InputManagerTest, ATouchBegunBeforeTheManagerSawItStartsWhereThePointerIs) {
    struct Case {
        const char* name;
        std::function<void()> interrupt;
    };
    const Case cases[] = {
        {"a scene load",
         [&] {
             // The load takes effect in a frame, so one has to run before the pointer moves on.
             runtime.LoadScene("Level");
             Frames(1);
         }},
        {"disabled and enabled",
         [&] {
             input_->SetEnabled(false);
             // The manager misses this frame while the pointer stays down, so its last known
             // position is out of date.
             Frames(1);
             input_->SetEnabled(true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pointer().PointerPressed({100, 200});
        Frames(1);
        c.interrupt();
        pointer().PointerMoved({400, 900});
        Frames(1);
        // The distance from the press at (100, 200) is (300, 700), and it must not show up as a
        // jump.
        EXPECT_EQ(input_->InputDelta, glm::vec2(0, 0)) << "the first frame the manager sees the touch";
        pointer().PointerMoved({406, 908});
        Frames(1);
        EXPECT_EQ(input_->InputDelta, glm::vec2(6, 8));
        // Ends the touch so that the next case begins with a new press.
        pointer().PointerReleased({406, 908});
        Frames(1);
    }
}

TEST_F(InputManagerTest, ATinyDragKeepsItsDeltaButHasNoDirection) {
    pointer().PointerPressed({0, 0});
    Frames(1);
    pointer().PointerMoved({0.000006f, 0.000008f});  // 0.00001 long: not above the threshold
    Frames(1);
    // The threshold applies to the direction only. Dividing by the length would have given about
    // (0.6, 0.8).
    EXPECT_EQ(input_->InputDelta, glm::vec2(0.000006f, 0.000008f));
    EXPECT_EQ(input_->InputDeltaNormalized, glm::vec2(0, 0));
}

}  // namespace
