/*
 * Checks a slider and the draw list, first on bare Slider objects and then in small scenes built
 * in code. The scene tests keep pointers taken while LoadScene builds the objects, feed pointer
 * events to the runtime's input and run a frame before they look at the result. Pointer and widget
 * positions share the same numbers, so expected values follow from the rectangles given to
 * MakeRect. The draw list test reads back order, colour and corner positions from BuildDrawList.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace {

using engine::ui::Slider;
using test_support::MakeCanvas;
using test_support::MakeRect;

TEST(Slider, ValueStaysInsideTheRange) {
    struct Case {
        // The range goes in before the value, so clamping is tested against the case's own limits.
        // With whole numbers 3.4 becomes 3, 3.6 becomes 4, and 12.2 ends at the maximum 10.
        float min, max;
        bool whole;
        float set, expected;
    } cases[] = {
        {0, 1, false, 0.25f, 0.25f}, {0, 1, false, -3, 0},   {0, 1, false, 7, 1},
        {-90, 90, false, -3, -3},    {0, 10, true, 3.4f, 3}, {0, 10, true, 3.6f, 4},
        {0, 10, true, 12.2f, 10},
    };
    for (const Case& c : cases) {
        Slider slider;
        slider.wholeNumbers = c.whole;
        slider.SetMinValue(c.min);
        slider.SetMaxValue(c.max);
        slider.SetValue(c.set);
        EXPECT_FLOAT_EQ(slider.value(), c.expected) << c.set << " in " << c.min << " … " << c.max;
    }
}

TEST(Slider, ShrinkingTheRangePullsTheValueInAndReportsChangesOnly) {
    Slider slider;
    std::vector<float> changes;
    int token = 0;
    // The log of changes should hold 80, 100 and 50: the second 80 changes nothing, 500 is
    // reported as the clamped 100, and lowering the maximum to 50 reports the value it pulled
    // down.
    slider.onValueChanged.Join(&token, [&](float v) { changes.push_back(v); });
    slider.SetMaxValue(100);
    slider.SetValue(80);
    slider.SetValue(80);
    slider.SetValue(500);
    slider.SetMaxValue(50);
    EXPECT_FLOAT_EQ(slider.value(), 50);
    EXPECT_EQ(changes, (std::vector<float>{80, 100, 50}));
}

struct SliderOnCanvas : test_support::EngineFixture, ::testing::Test {};

TEST_F(SliderOnCanvas, DraggingSetsTheValueAndTheFillFollows) {
    Slider* slider = nullptr;
    engine::ui::RectTransform* fill = nullptr;
    LoadScene("slider", [&](engine::Runtime& rt) {
        // Centre 540 and width 400 put the slider between x 340 and 740, so x 440 is (440 - 340) /
        // 400 = 0.25 of the way and gives 2.5 out of 10.
        auto* o = MakeRect(rt, "Slider", MakeCanvas(rt), {540, 500}, {400, 40});
        slider = o->AddComponent<Slider>();
        slider->SetMaxValue(10);
        fill = rt.CreateGameObject("Fill", o)->AddComponent<engine::ui::RectTransform>();
        fill->StretchToParent();
        slider->fillRect = fill;
    });
    runtime.input().PointerPressed({440, 500});  // a quarter along
    Frames(1);
    EXPECT_FLOAT_EQ(slider->value(), 2.5f);
    // The drag goes on outside the rectangle: x 2000 is held at the end of the range instead of
    // being ignored.
    runtime.input().PointerMoved({2000, 500});  // beyond the end
    Frames(1);
    EXPECT_FLOAT_EQ(slider->value(), 10);
    runtime.input().PointerMoved({640, 500});
    Frames(1);
    EXPECT_FLOAT_EQ(slider->value(), 7.5f);
    // The slider moves the fill's right anchor to the value's share of the range, 7.5 / 10. Its
    // edge lands at 340 + 0.75 * 400 = 640, right under the pointer.
    EXPECT_FLOAT_EQ(fill->anchorMax.x, 0.75f);
    EXPECT_NEAR(fill->CanvasRect().max.x, 640, 1e-3f);

    // Locked while still held, then released, so the next press starts a new drag. Had that press
    // at the left end counted, the value would be 0.
    slider->interactable = false;
    runtime.input().PointerReleased({640, 500});
    Frames(1);
    runtime.input().PointerPressed({340, 500});
    Frames(1);
    EXPECT_FLOAT_EQ(slider->value(), 7.5f) << "a locked slider ignores the pointer";
}

struct DrawList : test_support::EngineFixture, ::testing::Test {};

TEST_F(DrawList, WidgetsComeBottomToTopWithTheirFinalColour) {
    LoadScene("draw", [&](engine::Runtime& rt) {
        // Front is created first but has the higher sorting order, so its widget must come last in
        // the list.
        auto* front = MakeCanvas(rt, "Front", 1);
        auto* back = MakeCanvas(rt, "Back", 0);
        auto* panel = MakeRect(rt, "Panel", back, {540, 960}, {500, 500});
        panel->AddComponent<engine::ui::Image>()->colour = {1, 0, 0, 0.8f};
        panel->AddComponent<engine::ui::CanvasGroup>()->alpha = 0.5f;
        auto* label = MakeRect(rt, "Label", panel, {250, 250}, {200, 50});
        label->AddComponent<engine::ui::Text>()->text = "7";
        MakeRect(rt, "Empty label", panel, {0, 0}, {10, 10})->AddComponent<engine::ui::Text>();
        auto* hidden = MakeRect(rt, "Hidden", panel, {0, 0}, {10, 10});
        hidden->AddComponent<engine::ui::Image>();
        hidden->SetActive(false);
        auto* disabled = MakeRect(rt, "Disabled", panel, {0, 0}, {10, 10});
        disabled->AddComponent<engine::ui::Image>()->SetEnabled(false);
        MakeRect(rt, "Top", front, {0, 0}, {10, 10})->AddComponent<engine::ui::Image>();
    });
    const auto items = engine::ui::BuildDrawList(runtime);
    std::vector<std::string> names;
    // An item carries either an image or a text; the other pointer is null.
    for (const auto& item : items)
        names.push_back((item.image ? item.image->gameObject() : item.text->gameObject())->name());
    // The empty text, the inactive object and the disabled image leave no item behind.
    EXPECT_EQ(names, (std::vector<std::string>{"Panel", "Label", "Top"}));
    ASSERT_EQ(items.size(), 3u);
    // The group's alpha multiplies the widget's own, 0.8 * 0.5 = 0.4, and reaches the label below
    // the panel too.
    EXPECT_FLOAT_EQ(items[0].colour.a, 0.4f);
    EXPECT_FLOAT_EQ(items[1].colour.a, 0.5f);
    // The panel's left edge is 540 - 250 = 290. The label's centre is 250 further in and its half
    // width 100, so its left edge is 290 + 150.
    EXPECT_NEAR(items[1].screenQuad[0].x, 290 + 150, 1e-3f);
}

}  // namespace
