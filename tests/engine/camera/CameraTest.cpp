/*
 * Checks which camera Camera::main() picks, how world points and screen pixels map to each other,
 * and in what order the runtime lists enabled cameras. Each test builds its cameras inside the
 * LoadScene callback and keeps raw pointers to them for the checks that follow. Creation order
 * matters in these scenes, because two of the tests expect it to decide the result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/camera/Camera.h"

using namespace test_support;

namespace {

struct CameraTest : ::testing::Test, EngineFixture {};

// The cameras are created as untagged, disabled, main. Once the disabled one is switched on it
// wins although main was enabled before it, so creation order decides, not the time of enabling.
TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    engine::Camera* untagged = nullptr;
    engine::Camera* disabled = nullptr;
    engine::Camera* main = nullptr;
    LoadScene("cams", [&](engine::Runtime& rt) {
        untagged = rt.CreateGameObject("untagged")->AddComponent<engine::Camera>();
        engine::GameObject* d = rt.CreateGameObject("disabled");
        d->SetTag("MainCamera");
        disabled = d->AddComponent<engine::Camera>();
        disabled->SetEnabled(false);
        engine::GameObject* m = rt.CreateGameObject("main");
        m->SetTag("MainCamera");
        main = m->AddComponent<engine::Camera>();
    });
    EXPECT_EQ(engine::Camera::main(), main);
    disabled->SetEnabled(true);
    EXPECT_EQ(engine::Camera::main(), disabled);
    // Both tagged cameras leave through their objects this time. The untagged one is still
    // enabled, so a null result shows there is no fallback to it.
    disabled->gameObject()->SetActive(false);
    main->gameObject()->SetActive(false);
    EXPECT_EQ(engine::Camera::main(), nullptr);
}

TEST_F(CameraTest, ScreenPointsRoundTripThroughRays) {
    engine::Camera* camera = nullptr;
    LoadScene("cam", [&](engine::Runtime& rt) {
        engine::GameObject* o = rt.CreateGameObject("camera");
        o->transform()->SetPosition({0, 5, -10});
        o->transform()->SetEulerAngles({20, 30, 0});
        camera = o->AddComponent<engine::Camera>();
    });
    const glm::vec2 viewport(540, 960);
    // A point 7 units straight ahead must land mid-viewport, at (270, 480), with its distance as
    // z.
    const glm::vec3 ahead = camera->transform()->position() + camera->transform()->forward() * 7.0f;
    const glm::vec3 centre = camera->WorldToScreenPoint(ahead, viewport);
    EXPECT_NEAR(centre.x, 270, 1e-3f);
    EXPECT_NEAR(centre.y, 480, 1e-3f);
    EXPECT_NEAR(centre.z, 7, 1e-4f);
    // Up in the world is up on the screen (origin at the bottom left); right is right.
    const glm::vec3 above = camera->WorldToScreenPoint(ahead + camera->transform()->up(), viewport);
    const glm::vec3 right = camera->WorldToScreenPoint(ahead + camera->transform()->right(), viewport);
    EXPECT_GT(above.y, centre.y);
    EXPECT_GT(right.x, centre.x);
    for (glm::vec2 pixel : {glm::vec2(0, 0), glm::vec2(540, 960), glm::vec2(100, 700)}) {
        const engine::Ray ray = camera->ScreenPointToRay(pixel, viewport);
        EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
        // Points along one ray share a pixel, so the distance of 20 is arbitrary.
        const glm::vec3 back = camera->WorldToScreenPoint(ray.GetPoint(20), viewport);
        EXPECT_NEAR(back.x, pixel.x, 1e-2f);
        EXPECT_NEAR(back.y, pixel.y, 1e-2f);
    }
    // The vertical field of view spans the screen's height.
    const float halfAngle = glm::radians(camera->fieldOfView / 2);
    // At distance 7 half the visible height is 7 * tan(halfAngle), which puts this point on the
    // upper edge.
    const glm::vec3 top = ahead + camera->transform()->up() * (7.0f * std::tan(halfAngle));
    EXPECT_NEAR(camera->WorldToScreenPoint(top, viewport).y, 960, 1e-2f);
}

// Many leave before the list is read, some come back in another order, the places they kept go
// stale as holes close: the list is still exactly the enabled ones, in creation order.
TEST_F(CameraTest, EnabledCamerasStayInCreationOrderAsTheyLeaveAndReturn) {
    std::vector<engine::Camera*> cameras;
    LoadScene("cams", [&](engine::Runtime& rt) {
        for (int i = 0; i < 6; ++i)
            cameras.push_back(rt.CreateGameObject("camera")->AddComponent<engine::Camera>());
    });
    // Turns the runtime's list into creation indices; a camera not in the vector would show up as
    // 6, the distance to end().
    auto enabled = [&] {
        std::vector<int> at;
        for (const engine::Camera* c : runtime.Enabled<engine::Camera>())
            at.push_back(static_cast<int>(std::find(cameras.begin(), cameras.end(), c) - cameras.begin()));
        return at;
    };
    EXPECT_EQ(enabled(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    for (int i : {1, 2, 4, 5}) cameras[static_cast<std::size_t>(i)]->SetEnabled(false);
    cameras[3]->gameObject()->SetActive(false);
    EXPECT_EQ(enabled(), (std::vector<int>{0}));
    // They return as 5, 1, 3, and camera 1 leaves and returns again before the list is read. It
    // must still appear once, in its creation place.
    cameras[5]->SetEnabled(true);
    cameras[1]->SetEnabled(true);
    cameras[3]->gameObject()->SetActive(true);
    cameras[1]->SetEnabled(false);
    cameras[1]->SetEnabled(true);
    EXPECT_EQ(enabled(), (std::vector<int>{0, 1, 3, 5}));
    // The read closes the holes, so where camera 0 stood another now stands.
    for (int i : {0, 1, 3}) cameras[static_cast<std::size_t>(i)]->SetEnabled(false);
    EXPECT_EQ(enabled(), (std::vector<int>{5}));
    cameras[3]->SetEnabled(true);
    cameras[0]->SetEnabled(true);
    cameras[5]->SetEnabled(false);
    cameras[5]->SetEnabled(true);
    EXPECT_EQ(enabled(), (std::vector<int>{0, 3, 5}));
}

}  // namespace
