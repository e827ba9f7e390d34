#include "core/InputManager.h"

#include <glm/geometric.hpp>

#include "engine/Input.h"
#include "engine/Runtime.h"

namespace Templates {

void InputManager::Start() {
    InputDelta = {0, 0};
    InputDeltaNormalized = {0, 0};
}

void InputManager::HandleInput() {
    InputDelta = {0, 0};
    InputDeltaNormalized = {0, 0};
    const engine::Input& input = runtime().input();
    // A new touch resets the reference, so a stale position never makes a jump; so does a touch this
    // manager did not see begin (held across a scene load, or while it was disabled).
    if (input.GetMouseButtonDown() || (input.GetMouseButton() && !holding_))
        lastMousePosition_ = input.mousePosition();
    holding_ = input.GetMouseButton();
    if (!holding_) return;

    glm::vec2 delta = input.mousePosition() - lastMousePosition_;
    if (invertVertical) delta.y = -delta.y;
    InputDelta = delta;
    const float length = glm::length(delta);
    InputDeltaNormalized = length > 0.00001f ? delta / length : glm::vec2(0, 0);
    lastMousePosition_ = input.mousePosition();
}

}  // namespace Templates
