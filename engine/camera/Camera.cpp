/*
 * Converts between world space and viewport pixels using the object's transform and the lens
 * fields. WorldToScreenPoint goes through the view and projection matrices, while ScreenPointToRay
 * works straight from the field of view, so both must keep the same conventions: left-handed,
 * looking along forward, with a vertical field of view.
 */
#include "engine/camera/Camera.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <utility>

#include "engine/Runtime.h"
#include "engine/Transform.h"

namespace engine {

Camera* Camera::main() {
    Runtime* runtime = Runtime::CurrentOrNull();
    if (!runtime) return nullptr;
    for (Camera* camera : std::as_const(*runtime).Enabled<Camera>())
        if (camera->gameObject()->CompareTag("MainCamera")) return camera;
    return nullptr;
}

void Camera::OnEnable() {
    runtime().EnabledListOf<Camera>().Add(*this, listPlace_);
}

void Camera::OnDisable() {
    runtime().EnabledListOf<Camera>().Remove(*this, listPlace_);
}

glm::mat4 Camera::viewMatrix() const {
    const glm::vec3 position = transform()->position();
    return glm::lookAtLH(position, position + transform()->forward(), transform()->up());
}

glm::mat4 Camera::projectionMatrix(float aspect) const {
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClipPlane, farClipPlane);
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world, glm::vec2 viewport) const {
    const float aspect = viewport.y > 0.0f ? viewport.x / viewport.y : 1.0f;
    const glm::vec4 clip = projectionMatrix(aspect) * viewMatrix() * glm::vec4(world, 1.0f);
    const float depth = glm::dot(world - transform()->position(), transform()->forward());
    // A point in the camera's own plane has w near 0 and no projection, so the viewport centre is
    // returned. Behind the camera w is negative and x and y come out mirrored; callers can tell by
    // the negative z.
    if (std::abs(clip.w) < 1e-12f) return {viewport * 0.5f, depth};
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return {(ndc * 0.5f + 0.5f) * viewport, depth};
}

Ray Camera::ScreenPointToRay(glm::vec2 pixel, glm::vec2 viewport) const {
    const float aspect = viewport.y > 0.0f ? viewport.x / viewport.y : 1.0f;
    const glm::vec2 ndc =
        viewport.x > 0.0f && viewport.y > 0.0f ? pixel / viewport * 2.0f - 1.0f : glm::vec2(0.0f);
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    // With a 90 degree field of view, aspect 2 and a pixel at mid-height on the right edge, local
    // is (2, 0, 1). Its z must stay 1 for local * nearClipPlane to land on the near plane, so only
    // direction is normalised.
    const glm::vec3 local(ndc.x * tanHalf * aspect, ndc.y * tanHalf, 1.0f);
    const glm::vec3 direction = glm::normalize(transform()->rotation() * local);
    // The ray starts on the near plane, where the picture begins.
    return {transform()->position() + transform()->rotation() * (local * nearClipPlane), direction};
}

}  // namespace engine
