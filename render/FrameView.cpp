/*
 * Gathers what a frame needs to know about its viewpoint: matrices, eye, axes, clear colour and
 * fog distances. A camera supplies them when there is one; otherwise fixed constants do, and the
 * clear colour keeps its default. Both branches meet again for the combined matrix and the fog.
 */
#include "render/FrameView.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/Transform.h"
#include "engine/camera/Camera.h"

namespace render {

namespace {
// The fallback: where level scenes put their camera before anything moves it.
constexpr glm::vec3 kFallbackEye{0, 6, -9};
constexpr glm::vec3 kFallbackEuler{25, 0, 0};
constexpr float kFallbackFieldOfView = 60;
constexpr float kFallbackNear = 0.3f, kFallbackFar = 1000;
}  // namespace

FrameView MakeFrameView(const engine::Camera* camera, glm::vec2 viewport) {
    FrameView v;
    v.viewport = viewport;
    // A viewport without height would divide by zero, so it counts as square.
    const float aspect = viewport.y > 0 ? viewport.x / viewport.y : 1.0f;
    float farClip = kFallbackFar;
    if (camera) {
        v.view = camera->viewMatrix();
        v.projection = camera->projectionMatrix(aspect);
        v.eye = camera->transform()->position();
        const glm::quat rotation = camera->transform()->rotation();
        v.right = rotation * glm::vec3(1, 0, 0);
        v.up = rotation * glm::vec3(0, 1, 0);
        v.forward = rotation * glm::vec3(0, 0, 1);
        v.clearColour = camera->clearColour;
        farClip = camera->farClipPlane;
    } else {
        const glm::quat rotation = engine::EulerToQuat(kFallbackEuler);
        v.eye = kFallbackEye;
        v.right = rotation * glm::vec3(1, 0, 0);
        v.up = rotation * glm::vec3(0, 1, 0);
        v.forward = rotation * glm::vec3(0, 0, 1);
        // Left-handed like the projection below, so that +z is forward in both.
        v.view = glm::lookAtLH(v.eye, v.eye + v.forward, v.up);
        v.projection =
            glm::perspectiveLH_NO(glm::radians(kFallbackFieldOfView), aspect, kFallbackNear, kFallbackFar);
    }
    // The view applies first: world to eye space, then to clip space.
    v.viewProjection = v.projection * v.view;
    // Fog closes the distance into the sky colour well before the far plane.
    v.fogEnd = std::min(farClip, 140.0f);
    // A far plane at 1000 gives fog from 49 to 140; one at 100 gives 35 to 100.
    v.fogStart = v.fogEnd * 0.35f;
    return v;
}

}  // namespace render
