// Labels in the world: letters as tall as the text's size says, centred on the object, in its own
// plane or square to the camera.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/EngineFixture.h"
#include "engine/ui/Text.h"
#include "render/Font.h"
#include "render/WorldLabels.h"
#include "support/SourceTree.h"

namespace {

// A fixture that lays labels without drawing them: Label makes the text, Lay turns it into
// vertices and Bounds measures the result.
class WorldLabels : public ::testing::Test, public test_support::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene("empty", [](engine::Runtime&) {});
    }
    engine::ui::Text& Label(const char* words) {
        auto* text = runtime.CreateGameObject("Label")->AddComponent<engine::ui::Text>();
        text->text = words;
        return *text;
    }
    // One font serves the whole suite: gtest calls this before the first test and
    // TearDownTestSuite after the last, so each test may dereference font_ without a check.
    static void SetUpTestSuite() { font_ = new render::Font(render::FontFile(test_support::AssetsDir())); }
    static void TearDownTestSuite() {
        delete font_;
        font_ = nullptr;
    }
    static render::Font* font_;

    struct Box {
        // Starts inside out, so the first vertex sets both corners; with no vertices low stays
        // above high.
        glm::vec3 low{1e9f}, high{-1e9f};
    };
    static Box Bounds(const std::vector<render::WorldTextVertex>& v) {
        Box b;
        for (const auto& p : v) {
            b.low = glm::min(b.low, p.position);
            b.high = glm::max(b.high, p.position);
        }
        return b;
    }
    std::vector<render::WorldTextVertex> Lay(const engine::ui::Text& text, const glm::mat4& world,
                                             const render::FrameView& view = {}) {
        std::vector<render::WorldTextVertex> out;
        render::AppendWorldLabel({&text, world}, view, *font_, out);
        return out;
    }
};
render::Font* WorldLabels::font_ = nullptr;

TEST_F(WorldLabels, ALabelLiesInItsObjectsPlaneCentredOnItAndAsTallAsItsSize) {
    engine::ui::Text& text = Label("x40");
    // Size 150 makes letters at most 1.5 units tall, so a label centred at y = 3 has to stay
    // within 0.75 of it, between 2.25 and 3.75.
    text.fontSize = 150;
    text.colour = {0.1f, 0.1f, 0.1f, 1};  // dark letters get no shadow copy
    const glm::mat4 world = glm::translate(glm::mat4(1), {2, 3, 4});
    const auto vertices = Lay(text, world);
    // Two triangles a letter: 3 letters of 6 vertices.
    ASSERT_EQ(vertices.size(), 3u * 6u);
    const Box b = Bounds(vertices);
    EXPECT_NEAR(b.low.z, 4, 1e-5f);
    EXPECT_NEAR(b.high.z, 4, 1e-5f);
    EXPECT_NEAR((b.low.x + b.high.x) / 2, 2, 0.2f);
    EXPECT_LE(b.high.y - b.low.y, 1.5f + 1e-4f);
    EXPECT_GT(b.high.y - b.low.y, 0.8f);
    EXPECT_GT(b.low.y, 3 - 0.75f - 1e-4f);
    EXPECT_LT(b.high.y, 3 + 0.75f + 1e-4f);

    // Turned a quarter about up, it turns with its object.
    const auto turned = Lay(text, glm::rotate(world, glm::radians(90.0f), {0, 1, 0}));
    // The rotation is applied on the object's side of the translation, so the label turns about
    // its own origin; its width, along x before, now runs along z.
    const Box t = Bounds(turned);
    EXPECT_NEAR(t.high.x - t.low.x, 0, 1e-4f);
    EXPECT_GT(t.high.z - t.low.z, 0.5f);
}

TEST_F(WorldLabels, ALabelFacingTheCameraLiesSquareToTheViewAndLightLettersGetAShadow) {
    engine::ui::Text& text = Label("x0");
    text.faceCamera = true;
    render::FrameView view;
    // The view is turned 45 degrees about up, which keeps it apart from the object's own plane.
    view.right = glm::normalize(glm::vec3(1, 0, 1));
    view.up = {0, 1, 0};
    view.forward = glm::normalize(glm::vec3(-1, 0, 1));
    const auto vertices = Lay(text, glm::mat4(1), view);
    ASSERT_EQ(vertices.size(), 2u * 2u * 6u) << "white letters: a dark copy under each";
    // The object sits at the origin, so a plane through it square to the view has a zero dot
    // product with forward.
    for (const auto& v : vertices) EXPECT_NEAR(glm::dot(v.position, view.forward), 0, 1e-4f);
    // The shadow's vertices come before the letters', hence a dark first vertex and a white last
    // one.
    EXPECT_LT(vertices.front().colour.r, 0.1f);
    EXPECT_EQ(vertices.back().colour, glm::vec4(1, 1, 1, 1));
}

}  // namespace
