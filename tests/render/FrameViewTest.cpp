/*
 * Checks the matrices, axes, colour and fog that a frame is drawn with, by projecting world points
 * to pixels and comparing where they land. With a camera in the scene, the pixels must agree with
 * the camera's own screen points. Without one, the fallback view is held to looser rules about
 * what is left, right, above and below.
 */
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/camera/Camera.h"
#include "render/FrameView.h"

namespace {

class FrameView : public ::testing::Test, public test_support::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene("empty", [](engine::Runtime&) {});
    }

    // Divides by w for the perspective, then maps -1..1 to 0..1 and scales by the viewport. A clip
    // x of 0 lands on 0.5 * 540 = 270. Nothing flips y, so pixels count upwards from the bottom.
    static glm::vec2 Pixel(const render::FrameView& view, glm::vec3 world, glm::vec2 viewport) {
        const glm::vec4 clip = view.viewProjection * glm::vec4(world, 1);
        return (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * viewport;
    }
};

TEST_F(FrameView, TheMainCameraPlacesThePictureAsItsOwnScreenPointsSay) {
    engine::GameObject* o = runtime.CreateGameObject("Main Camera");
    o->SetTag("MainCamera");
    o->transform()->SetLocalPosition({2, 5, -8});
    o->transform()->SetLocalEulerAngles({20, 10, 0});
    auto* camera = o->AddComponent<engine::Camera>();
    camera->fieldOfView = 50;
    camera->clearColour = {0.1f, 0.2f, 0.3f, 1};

    const glm::vec2 viewport(540, 960);
    const render::FrameView view = render::MakeFrameView(engine::Camera::main(), viewport);
    EXPECT_EQ(view.clearColour, camera->clearColour);
    EXPECT_EQ(view.eye, glm::vec3(2, 5, -8));
    // Off-axis points at several depths, since a wrong field of view or aspect would not show at
    // the centre of the picture.
    for (glm::vec3 world : {glm::vec3(0, 0, 0), glm::vec3(3, 1, 10), glm::vec3(-4, 0, 30)}) {
        const glm::vec3 expected = camera->WorldToScreenPoint(world, viewport);
        const glm::vec2 pixel = Pixel(view, world, viewport);
        EXPECT_NEAR(pixel.x, expected.x, 0.01f);
        EXPECT_NEAR(pixel.y, expected.y, 0.01f);
    }
    // The billboard axes are the camera's.
    EXPECT_NEAR(glm::dot(view.right, o->transform()->right()), 1, 1e-5f);
    EXPECT_NEAR(glm::dot(view.up, o->transform()->up()), 1, 1e-5f);
    EXPECT_LT(view.fogStart, view.fogEnd);
    // Fog that ended beyond the far plane would let things be cut off before they had faded out.
    EXPECT_LE(view.fogEnd, camera->farClipPlane);
}

TEST_F(FrameView, WithoutACameraTheTrackAheadIsInViewAndXGrowsToTheRight) {
    const glm::vec2 viewport(540, 960);
    const render::FrameView view = render::MakeFrameView(nullptr, viewport);
    const glm::vec2 origin = Pixel(view, {0, 0, 0}, viewport);
    const glm::vec2 ahead = Pixel(view, {0, 0, 30}, viewport);
    const glm::vec2 right = Pixel(view, {2, 0, 0}, viewport);
    // The origin has x 0 like the eye, so it must land on the middle column, 540 / 2.
    EXPECT_NEAR(origin.x, 270, 0.5f);
    EXPECT_GT(origin.y, 0);
    EXPECT_LT(origin.y, 480);      // the ground at the start is below the centre
    EXPECT_GT(ahead.y, origin.y);  // further along is higher up the screen
    EXPECT_LT(ahead.y, 960);
    EXPECT_GT(right.x, origin.x);  // left-handed: +x is to the right
}

}  // namespace
