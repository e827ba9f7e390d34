/*
 * Checks the vertices that AppendImage and AppendText make from a UI draw item, measured in screen
 * pixels. The fixture sets a 540 × 960 screen and builds a canvas; a test adds one rectangle with
 * an image or text, Only rebuilds the draw list and returns its single item, and Bounds measures
 * the triangles made from it. Canvas units come out halved, so a 400 × 100 rectangle covers 200 ×
 * 50 pixels.
 */
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "render/Shaders.h"
#include "render/UiGeometry.h"
#include "support/SourceTree.h"

namespace {

using engine::ui::Canvas;

class UiGeometry : public ::testing::Test, public test_support::EngineFixture {
  protected:
    void SetUp() override {
        Canvas::SetScreenSize({540, 960});
        LoadScene("empty", [](engine::Runtime&) {});
        canvas_ = test_support::MakeCanvas(runtime);
    }
    // The screen size is static and outlives the test, so it is put back for tests that expect the
    // reference resolution.
    void TearDown() override { Canvas::SetScreenSize(Canvas::kReferenceResolution); }

    // EXPECT_EQ is used since ASSERT_EQ cannot stand in a function that returns a value; at(0)
    // then throws on an empty list instead of reading past it. Calling this again after changing a
    // component picks up the change.
    engine::ui::UiDrawItem Only() {
        const auto items = engine::ui::BuildDrawList(runtime);
        EXPECT_EQ(items.size(), 1u);
        return items.at(0);
    }
    static glm::vec4 Bounds(const std::vector<render::UiVertex>& vertices) {
        glm::vec4 b(1e9f, 1e9f, -1e9f, -1e9f);
        for (const auto& v : vertices)
            b = {std::min(b.x, v.position.x), std::min(b.y, v.position.y), std::max(b.z, v.position.x),
                 std::max(b.w, v.position.y)};
        return b;
    }
    engine::GameObject* canvas_ = nullptr;
};

TEST_F(UiGeometry, AFilledImageCoversOnlyItsFilledPartOfTheScreenRectangle) {
    // 400 × 100 canvas units centred at (540, 960): on a half-size screen 200 × 50 pixels about (270, 480).
    auto* image = test_support::MakeRect(runtime, "Bar", canvas_, {540, 960}, {400, 100})
                      ->AddComponent<engine::ui::Image>();
    image->colour = {1, 0.5f, 0, 1};
    std::vector<render::UiVertex> full;
    render::AppendImage(Only(), render::Picture{}, full);
    EXPECT_EQ(Bounds(full), glm::vec4(170, 455, 370, 505));

    image->type = engine::ui::ImageType::Filled;
    image->SetFillAmount(0.25f);
    std::vector<render::UiVertex> quarter;
    render::AppendImage(Only(), render::Picture{render::PictureKind::Rounded, 0, 1}, quarter);
    // A quarter of 200 pixels is 50, kept at the left edge: x runs from 170 to 220.
    EXPECT_EQ(Bounds(quarter), glm::vec4(170, 455, 220, 505));
    for (const auto& v : quarter) {
        EXPECT_EQ(v.colour, image->colour);
        // The rounded shape is cut from the whole rectangle, not squeezed into the filled part.
        EXPECT_EQ(glm::vec3(v.shape), glm::vec3(render::shaders::UiRounded, 200, 50));
        EXPECT_NEAR(v.shape.w, 15, 1e-4f);  // corners of three tenths of the short side
        EXPECT_LE(v.uv.x, 0.25f + 1e-6f);
    }

    image->SetFillAmount(0);
    std::vector<render::UiVertex> none;
    render::AppendImage(Only(), render::Picture{}, none);
    EXPECT_TRUE(none.empty());
}

TEST_F(UiGeometry, APictureThatKeepsItsAspectIsCentredInsideItsRectangle) {
    auto* image = test_support::MakeRect(runtime, "Icon", canvas_, {540, 960}, {400, 100})
                      ->AddComponent<engine::ui::Image>();
    image->preserveAspect = true;
    std::vector<render::UiVertex> circle;
    render::AppendImage(Only(), render::Picture{render::PictureKind::Circle, 0, 1}, circle);
    // An aspect of 1 in 200 × 50 pixels is limited by the height, giving 50 × 50 about (270, 480):
    // x from 245 to 295.
    EXPECT_EQ(Bounds(circle), glm::vec4(245, 455, 295, 505));
    std::vector<render::UiVertex> wide;  // a 4:1 picture in a 4:1 rectangle fills it
    render::AppendImage(Only(), render::Picture{render::PictureKind::Texture, 0, 4}, wide);
    EXPECT_EQ(Bounds(wide), glm::vec4(170, 455, 370, 505));
}

TEST_F(UiGeometry, TextIsLaidInsideItsRectangleAtTheScreenFontSize) {
    render::Font font(render::FontFile(test_support::AssetsDir()));
    auto* text = test_support::MakeRect(runtime, "Label", canvas_, {540, 960}, {800, 200})
                     ->AddComponent<engine::ui::Text>();
    text->text = "LEVEL 7";
    text->fontSize = 96;
    text->colour = {0.2f, 0.2f, 0.2f, 1};  // dark: no drop shadow
    std::vector<render::UiVertex> vertices;
    render::AppendText(Only(), font, vertices);
    ASSERT_EQ(vertices.size(), 6u * 6);  // six letters, two triangles each; the space draws nothing
    const glm::vec4 b = Bounds(vertices);
    EXPECT_GT(b.x, 140);
    EXPECT_LT(b.z, 400);
    EXPECT_NEAR((b.x + b.z) / 2, 270, 3);
    // Font size 96 becomes 48 on the half-size screen, so capitals should be about 35 pixels high,
    // give or take 4.8.
    EXPECT_NEAR(b.w - b.y, 48 * 0.73f, 48 * 0.1f);  // capitals are about three quarters of the line height
    for (const auto& v : vertices) EXPECT_EQ(v.shape.x, render::shaders::UiText);

    text->colour = {1, 1, 1, 1};
    // AppendText adds to what the vector holds, so without clearing, the 36 vertices from before
    // would be counted too.
    vertices.clear();
    render::AppendText(Only(), font, vertices);
    EXPECT_EQ(vertices.size(), 2u * 6 * 6);  // light letters carry a shadow under them
}

}  // namespace
