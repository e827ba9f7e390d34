#pragma once
// Where the frame is seen from: the main camera's view and projection for the viewport, or, in a
// scene without one, a fallback camera behind and above the origin looking down the +z track.
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {
class Camera;
}

namespace render {

struct FrameView {
    glm::mat4 view{1};
    glm::mat4 projection{1};
    glm::mat4 viewProjection{1};
    glm::vec3 eye{0, 0, 0};
    glm::vec3 right{1, 0, 0};
    glm::vec3 up{0, 1, 0};
    glm::vec3 forward{0, 0, 1};
    glm::vec2 viewport{1, 1};  // pixels
    glm::vec4 clearColour{0.19f, 0.3f, 0.47f, 1.0f};
    float fogStart = 0;
    float fogEnd = 1;
};

FrameView MakeFrameView(const engine::Camera* camera, glm::vec2 viewport);

}  // namespace render
