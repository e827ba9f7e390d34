/*
 * Puts small scene props into an otherwise empty engine scene and compares what they write to
 * transforms, active flags and sliders with values worked out by hand. Each test loads its scene
 * through a builder that keeps raw pointers to the new objects, then changes an input and, where
 * the prop works per frame, steps the runtime before reading the result. The indicator tests share
 * one canvas with a slider, a pin and an arc, and those pointers are null until Build() has run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/EngineFixture.h"
#include "engine/ui/Canvas.h"
#include "gameplay/props/DirectionalIndicator_Arc.h"
#include "gameplay/props/DirectionalIndicator_Slider.h"
#include "gameplay/props/SimpleRot.h"
#include "gameplay/props/TextControl.h"

namespace {

struct Props : test_support::EngineFixture, ::testing::Test {};

// Turns the forward axis and measures it in the ground plane: a yaw of 25 degrees gives x = 0.42,
// z = 0.91, and atan2 returns 25. Tilt does not show up here, so the caller checks the up axis as
// well.
float YawOf(const engine::Transform& t) {
    // The rotation's angle about world up, signed.
    const glm::vec3 forward = t.rotation() * glm::vec3(0, 0, 1);
    return glm::degrees(std::atan2(forward.x, forward.z));
}

TEST_F(Props, SimpleRotSwingsAboutUpWithTheGameClockWhateverItsRotationWas) {
    engine::GameObject* swinging = nullptr;
    LoadScene("rot", [&](engine::Runtime& rt) {
        swinging = rt.CreateGameObject("Sign");
        swinging->transform()->SetEulerAngles({40, 70, 10});
        swinging->AddComponent<SimpleRot>();
    });
    // The steps below last up to π/2, about 1.57 seconds; a lower cap on the frame time would
    // shorten them and shift every later angle.
    runtime.time().SetMaximumDeltaTime(10);
    // The advances add up to t = 0, π/2, π and 3π/2, and the yaws are 25 · sin t at those times.
    struct Case {
        float advance;  // seconds of game time before the frame
        float yaw;
    } cases[] = {
        {0, 0},
        {glm::half_pi<float>(), 25},
        {glm::half_pi<float>(), 0},
        {glm::half_pi<float>(), -25},
    };
    for (const Case& c : cases) {
        Frames(1, c.advance);
        // The starting tilts of 40 and 10 degrees would leave up.y well below 1 if any of them
        // survived.
        const glm::vec3 up = swinging->transform()->rotation() * glm::vec3(0, 1, 0);
        EXPECT_NEAR(up.y, 1, 1e-5f) << "only a turn about up is left";
        EXPECT_NEAR(YawOf(*swinging->transform()), c.yaw, 1e-3f) << "at t = " << runtime.time().time();
    }
}

TEST_F(Props, TextControlLeavesOnlyThePlayLabelAfterTheFirstFrame) {
    engine::GameObject *editor = nullptr, *play = nullptr;
    LoadScene("text", [&](engine::Runtime& rt) {
        editor = rt.CreateGameObject("EditorText");
        play = rt.CreateGameObject("PlayText");
        auto* control = rt.CreateGameObject("Control")->AddComponent<TextControl>();
        control->editorText = editor;
        control->playModeText = play;
    });
    // Switched off first, so that finding it active afterwards can only be the control's doing.
    play->SetActive(false);
    Frames(1);
    EXPECT_FALSE(editor->activeSelf());
    EXPECT_TRUE(play->activeSelf());
}

struct Indicators : Props {
    engine::ui::Slider* slider = nullptr;
    DirectionalIndicator_Arc* arc = nullptr;
    DirectionalIndicator_Slider* setter = nullptr;
    engine::ui::RectTransform* pin = nullptr;

    void Build(float maxValue, float step, float smoothStep) {
        // The counter gives each Build() of a test its own scene name.
        LoadScene("arc" + std::to_string(scenes++), [&](engine::Runtime& rt) {
            auto* canvas = rt.CreateGameObject("Canvas");
            canvas->AddComponent<engine::ui::RectTransform>();
            canvas->AddComponent<engine::ui::Canvas>();
            auto* bar = rt.CreateGameObject("RollBar", canvas);
            bar->AddComponent<engine::ui::RectTransform>();
            slider = bar->AddComponent<engine::ui::Slider>();
            slider->SetMinValue(-maxValue);
            slider->SetMaxValue(maxValue);
            // The slider has to be on the bar already, because this component takes it from its
            // own object when it is created.
            setter = bar->AddComponent<DirectionalIndicator_Slider>();
            pin = rt.CreateGameObject("Pin", canvas)->AddComponent<engine::ui::RectTransform>();
            arc = rt.CreateGameObject("Arc", canvas)->AddComponent<DirectionalIndicator_Arc>();
            arc->rollBar = slider;
            arc->pinContainer = pin;
            arc->step = step;
            arc->smoothStep = smoothStep;
        });
    }
    // The pointer's turn about z, read back from its transform as −180 … 180 degrees.
    float PinAngle() const {
        const float z = pin->transform()->localEulerAngles().z;
        // A pin at −60 degrees reads back as 300, and 300 − 360 restores the sign.
        return z > 180 ? z - 360 : z;
    }
    int scenes = 0;
};

TEST_F(Indicators, TheArcPointerFollowsTheSliderValue) {
    // With a smoothing rate of 0 the pin goes straight to value / maximum · step: 5 / 10 · 60 =
    // 30. The slider limits 25 to 10, hence 60 again.
    Build(10, 60, 0);
    struct Case {
        float value;
        float angle;
    } cases[] = {{10, 60}, {5, 30}, {0, 0}, {-10, -60}, {25, 60}};
    for (const Case& c : cases) {
        slider->SetValue(c.value);
        Frames(1);
        EXPECT_NEAR(PinAngle(), c.angle, 1e-3f) << "value " << c.value;
        EXPECT_FLOAT_EQ(arc->resultRotation.z, c.angle);
    }
}

TEST_F(Indicators, SmoothingMovesByThePhysicsStepTimesTheRateEachFrame) {
    Build(10, 100, 10);  // u = 0.02 · 10 = 0.2 of the way per frame
    slider->SetValue(10);
    Frames(1);
    // 0 + 0.2 · (10 − 0) = 2, shown as 2 / 10 · 100 = 20 degrees. The next frame covers a fifth of
    // what is left: 2 + 0.2 · 8 = 3.6.
    EXPECT_FLOAT_EQ(arc->smoothedAmount, 2);
    EXPECT_NEAR(PinAngle(), 20, 1e-3f);
    Frames(1);
    EXPECT_FLOAT_EQ(arc->smoothedAmount, 3.6f);
    // 0.02 · 1000 would be 20 times the remaining way; with the limit the amount lands on 10 and
    // does not overshoot.
    arc->smoothStep = 1000;  // u is at most 1
    Frames(1);
    EXPECT_FLOAT_EQ(arc->smoothedAmount, 10);
}

TEST_F(Indicators, ASliderWithoutARangeLeavesThePointerAlone) {
    Build(10, 60, 0);
    slider->SetValue(5);
    Frames(1);
    // Both ends at 0 make the range zero, and dividing by it would give NaN. The pin must keep the
    // 30 degrees it got from 5 / 10 · 60.
    slider->SetMaxValue(0);
    slider->SetMinValue(0);
    Frames(1);
    EXPECT_NEAR(PinAngle(), 30, 1e-3f);
    EXPECT_FALSE(std::isnan(arc->resultRotation.z));
}

TEST_F(Indicators, TheSliderSetterWritesTheValueAsGivenOrNegated) {
    Build(5, 60, 0);
    EXPECT_EQ(setter->slider.Get(), slider) << "the slider on the same object, taken at creation";
    setter->SetValue(3);
    EXPECT_FLOAT_EQ(slider->value(), -3) << "negated from the construction state";
    setter->ChangeDirection();
    setter->SetValue(3);
    EXPECT_FLOAT_EQ(slider->value(), 3);
    setter->ChangeDirection();
    setter->SetValue(3);
    EXPECT_FLOAT_EQ(slider->value(), -3);
    // The direction is negated again at this point, so −9 turns into 9 before the slider cuts it
    // to its maximum of 5.
    setter->SetValue(-9);
    EXPECT_FLOAT_EQ(slider->value(), 5) << "the slider keeps it in its range";
}

}  // namespace
