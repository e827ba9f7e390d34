#pragma once
// Text labels that stand in the world (a Text on an object without a RectTransform): a stair's
// multipliers, a sign's words. Each becomes glyph quads in world space, in the label's own plane or
// turned to the camera (engine/ui/Text.h).
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "render/Font.h"
#include "render/FrameView.h"

namespace engine::ui {
class Text;
}

namespace render {

struct WorldLabel {
    const engine::ui::Text* text;
    glm::mat4 world;  // the label object's local to world
};

struct WorldTextVertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::vec4 colour;
};

// Six vertices per glyph; light letters get a dark copy just behind and below them, as on screen.
void AppendWorldLabel(const WorldLabel& label, const FrameView& view, const Font& font,
                      std::vector<WorldTextVertex>& out);

}  // namespace render
