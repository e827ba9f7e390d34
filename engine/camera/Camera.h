#pragma once
// A perspective camera. Camera::main() is the first enabled camera on an active object tagged
// "MainCamera", in creation order (the order of scene files), found among the enabled cameras only. Screen
// points are pixels with the origin at the bottom left.
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/Behaviour.h"
#include "engine/EnabledList.h"

namespace engine {

struct Ray {
    glm::vec3 origin{0, 0, 0};
    glm::vec3 direction{0, 0, 1};  // unit length
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Behaviour {
  public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    glm::vec4 clearColour{0.19f, 0.3f, 0.47f, 1.0f};

    static Camera* main();

    void OnEnable() override;
    void OnDisable() override;

    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix(float aspect) const;
    // x, y in pixels of a viewport of that size; z the distance in front of the camera.
    glm::vec3 WorldToScreenPoint(glm::vec3 world, glm::vec2 viewport) const;
    // From the camera through a pixel (the z of the point is ignored).
    Ray ScreenPointToRay(glm::vec2 pixel, glm::vec2 viewport) const;

    template <class V>
    void Fields(V& v) {
        v("fieldOfView", fieldOfView);
        v("nearClipPlane", nearClipPlane);
        v("farClipPlane", farClipPlane);
        v("clearColour", clearColour);
    }

  private:
    EnabledListPlace listPlace_;
};

}  // namespace engine
