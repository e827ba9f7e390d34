/*
 * Checks where rectangles end up, in canvas units and in screen pixels, for given anchors, pivots,
 * sizes and transforms. Canvas fits a 1080 by 1920 reference area to the screen, and each
 * RectTransform is placed inside its parent from there. Tests build a small scene, change the
 * screen size or a transform, and read the rectangles back directly without running frames. The
 * screen size is static state on Canvas, so it carries over from one scene to the next until it is
 * set again.
 */
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/ui/UiBuilder.h"

namespace {

using engine::ui::Canvas;
using engine::ui::Rect;
using engine::ui::RectTransform;
using test_support::MakeCanvas;
using test_support::MakeRect;

void ExpectRect(const Rect& r, glm::vec2 min, glm::vec2 max, const char* what) {
    EXPECT_NEAR(r.min.x, min.x, 1e-3f) << what;
    EXPECT_NEAR(r.min.y, min.y, 1e-3f) << what;
    EXPECT_NEAR(r.max.x, max.x, 1e-3f) << what;
    EXPECT_NEAR(r.max.y, max.y, 1e-3f) << what;
}

// Restores the reference resolution after each test. Tests that never set a screen size rely on
// this: their canvas units equal pixels.
struct Layout : test_support::EngineFixture, ::testing::Test {
    void TearDown() override { Canvas::SetScreenSize(Canvas::kReferenceResolution); }
};

TEST_F(Layout, CanvasScalesToFitAndGrowsToTheScreensShape) {
    struct Case {
        glm::vec2 screen;
        float scale;
        Rect canvas;
    } cases[] = {
        {{540, 960}, 0.5f, {{0, 0}, {1080, 1920}}},
        {{1080, 1920}, 1, {{0, 0}, {1080, 1920}}},
        // A wider screen: the height fits, the canvas grows sideways around the reference area.
        {{1440, 1920}, 1, {{-180, 0}, {1260, 1920}}},
        // A taller one: the width fits, the canvas grows up and down.
        {{540, 1170}, 0.5f, {{0, -210}, {1080, 2130}}},
    };
    // The scale is the smaller of width / 1080 and height / 1920. For 540 by 1170 that is 0.5
    // against 0.61, so the canvas is 1170 / 0.5 = 2340 high, and the extra 420 is split into 210
    // below and 210 above.
    for (const Case& c : cases) {
        Canvas::SetScreenSize(c.screen);
        EXPECT_FLOAT_EQ(Canvas::ScaleFactor(), c.scale);
        ExpectRect(Canvas::CanvasRectangle(), c.canvas.min, c.canvas.max, "canvas");
        // The canvas may start below zero, so mapping to the screen has to shift as well as scale:
        // (1260 + 180) * 1 = 1440.
        const glm::vec2 topRight = Canvas::CanvasToScreen(c.canvas.max);
        EXPECT_NEAR(topRight.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(topRight.y, c.screen.y, 1e-3f);
    }
}

TEST_F(Layout, AnchorsPivotsAndSizesPlaceRectangles) {
    Canvas::SetScreenSize({540, 960});
    engine::GameObject* panel = nullptr;
    RectTransform *stretched = nullptr, *topBar = nullptr, *corner = nullptr, *inPanel = nullptr;
    LoadScene("layout", [&](engine::Runtime& rt) {
        auto* canvas = MakeCanvas(rt);
        stretched = rt.CreateGameObject("Full", canvas)->AddComponent<RectTransform>();
        stretched->StretchToParent();
        // Along the top edge, 200 high, inset 40 on both sides.
        topBar = rt.CreateGameObject("Top", canvas)->AddComponent<RectTransform>();
        topBar->anchorMin = {0, 1};
        topBar->anchorMax = {1, 1};
        topBar->pivot = {0.5f, 1};
        // Where the anchors are apart, sizeDelta is added to the distance between them: 1080 - 80
        // = 1000 wide, from 40 to 1040. Where they coincide it is the size itself, and the pivot
        // at the top makes 200 hang down from 1920 to 1720.
        topBar->sizeDelta = {-80, 200};
        // Pinned by its top right corner 10 units in from the canvas's top right.
        corner = rt.CreateGameObject("Corner", canvas)->AddComponent<RectTransform>();
        corner->anchorMin = corner->anchorMax = {1, 1};
        corner->pivot = {1, 1};
        corner->anchoredPosition = {-10, -10};
        // The pivot lands at (1070, 1910), and the rectangle extends left and down from it to
        // (970, 1860).
        corner->sizeDelta = {100, 50};
        panel = MakeRect(rt, "Panel", canvas, {540, 960}, {400, 400});
        inPanel = rt.CreateGameObject("Inner", panel)->AddComponent<RectTransform>();
        inPanel->anchorMin = {0, 0};
        inPanel->anchorMax = {0.5f, 1};
        // With no size added, the rectangle is exactly the anchored area: the panel spans 340 to
        // 740, and its left half ends at 540.
        inPanel->sizeDelta = {0, 0};
    });
    ExpectRect(stretched->CanvasRect(), {0, 0}, {1080, 1920}, "stretched");
    ExpectRect(topBar->CanvasRect(), {40, 1720}, {1040, 1920}, "top bar");
    ExpectRect(corner->CanvasRect(), {970, 1860}, {1070, 1910}, "corner");
    ExpectRect(inPanel->CanvasRect(), {340, 760}, {540, 1160}, "half of the panel");
    ExpectRect(inPanel->ScreenRect(), {170, 380}, {270, 580}, "in screen pixels at half scale");

    // On a wider screen the top bar still spans the screen and the corner stays in the corner.
    Canvas::SetScreenSize({1440, 1920});
    // The canvas now runs from -180 to 1260, so the bar spans -140 to 1220. Adding 180 for the
    // screen gives 40 to 1400.
    ExpectRect(topBar->ScreenRect(), {40, 1720}, {1400, 1920}, "top bar, wide screen");
    ExpectRect(corner->ScreenRect(), {1330, 1860}, {1430, 1910}, "corner, wide screen");
}

TEST_F(Layout, AChildOfAnObjectWithoutRectangleIsLaidOutInTheCanvas) {
    Canvas::SetScreenSize({540, 960});
    RectTransform* hint = nullptr;
    LoadScene("bare", [&](engine::Runtime& rt) {
        auto* canvas = rt.CreateGameObject("Canvas");  // a canvas written in a file without a RectTransform
        canvas->AddComponent<Canvas>();
        auto* group = rt.CreateGameObject("Group", canvas);
        hint = rt.CreateGameObject("Hint", group)->AddComponent<RectTransform>();
        // Group has no rectangle, so the anchors refer to the canvas: half of 1080 and a quarter
        // of 1920 put the centre at (540, 480).
        hint->anchorMin = hint->anchorMax = {0.5f, 0.25f};
        hint->sizeDelta = {200, 100};
    });
    ExpectRect(hint->CanvasRect(), {440, 430}, {640, 530}, "canvas units");
    ExpectRect(hint->ScreenRect(), {220, 215}, {320, 265}, "screen pixels");
}

TEST_F(Layout, TransformMovesTurnsAndScalesAboutThePivot) {
    RectTransform *panel = nullptr, *child = nullptr;
    LoadScene("transform", [&](engine::Runtime& rt) {
        auto* canvas = MakeCanvas(rt);
        auto* p = MakeRect(rt, "Panel", canvas, {500, 500}, {200, 100});
        panel = p->GetComponent<RectTransform>();
        // The centre is counted from the panel's lower left corner at (400, 450), so the child's
        // centre is at (650, 500) on the canvas.
        child =
            MakeRect(rt, "Child", p, {250, 50}, {20, 20})->GetComponent<RectTransform>();  // right of centre
    });
    panel->transform()->SetLocalPosition({10, -20, 0});
    ExpectRect(panel->CanvasRect(), {410, 430}, {610, 530}, "moved by the transform");
    ExpectRect(child->CanvasRect(), {650, 470}, {670, 490}, "child moves along");

    // The offset is cleared before scaling, and the scale before turning, so each expectation
    // shows one effect alone.
    panel->transform()->SetLocalPosition({0, 0, 0});
    panel->transform()->SetLocalScale({2, 0.5f, 1});
    ExpectRect(panel->CanvasRect(), {300, 475}, {700, 525}, "scaled about the centre");

    panel->transform()->SetLocalScale({1, 1, 1});
    panel->transform()->SetLocalEulerAngles({0, 0, 90});
    // A quarter turn swaps the sides: 200 by 100 becomes 100 by 200 around the same centre.
    ExpectRect(panel->CanvasRect(), {450, 400}, {550, 600}, "turned a quarter");
    EXPECT_NEAR(panel->ScreenRotation(), 90, 1e-3f);
    // The child, 150 right of the centre, turns counter-clockwise to 150 above it.
    ExpectRect(child->CanvasRect(), {490, 640}, {510, 660}, "child turns with the parent");
    EXPECT_TRUE(panel->ContainsScreenPoint({500, 590}));
    // The hit test has to use the turned shape. At x = 590 the point was inside 400 to 600 before
    // the turn, but lies outside 450 to 550 after it.
    EXPECT_FALSE(panel->ContainsScreenPoint({590, 500})) << "inside the unturned rectangle only";
}

TEST_F(Layout, AWidgetIsMovedToACanvasPointUnderAMovedTurnedAndScaledParent) {
    RectTransform *panel = nullptr, *child = nullptr;
    LoadScene("place", [&](engine::Runtime& rt) {
        auto* canvas = MakeCanvas(rt);
        auto* p = MakeRect(rt, "Panel", canvas, {500, 500}, {200, 100});
        panel = p->GetComponent<RectTransform>();
        child = MakeRect(rt, "Child", p, {30, 70}, {20, 20})->GetComponent<RectTransform>();
    });
    panel->transform()->SetLocalPosition({15, -40, 0});
    panel->transform()->SetLocalEulerAngles({0, 0, 30});
    // Uneven scale together with a turn makes the order of the steps matter, so undoing them in
    // the wrong order would miss the point.
    panel->transform()->SetLocalScale({2, 0.5f, 1});
    for (glm::vec2 point : {glm::vec2(100, 1700), glm::vec2(540, 960), glm::vec2(-20, 5)}) {
        // LocalPositionFor is checked by setting its result and reading the pivot back. From the
        // second round on, the child starts where the last point left it, so the answer must not
        // depend on its present offset. The last point lies outside the canvas.
        child->transform()->SetLocalPosition(child->LocalPositionFor(point));
        EXPECT_NEAR(child->CanvasPivot().x, point.x, 1e-2f);
        EXPECT_NEAR(child->CanvasPivot().y, point.y, 1e-2f);
    }
}

}  // namespace
