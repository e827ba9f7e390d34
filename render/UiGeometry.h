#pragma once
// The UI's triangles in screen pixels: images (their fill, their picture's shape or texture,
// kept aspect) and text labels, from the engine's UI draw list.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/ui/DrawList.h"
#include "render/Font.h"
#include "render/Pictures.h"

namespace render {

struct UiVertex {
    glm::vec2 position;  // screen pixels, origin bottom left
    glm::vec2 uv;
    glm::vec4 colour;
    glm::vec4 shape;  // x: shaders::UiKind; y, z: the drawn rectangle's size in pixels; w: corner radius
};

// Three vertices per triangle.
void AppendImage(const engine::ui::UiDrawItem& item, const Picture& picture, std::vector<UiVertex>& out);
void AppendText(const engine::ui::UiDrawItem& item, const Font& font, std::vector<UiVertex>& out);

}  // namespace render
