#pragma once
// The UI as the renderer draws it: every visible image and text of the enabled canvases, bottom
// to top, with everything needed already worked out (screen quad, final colour, fill, text).
#include <glm/vec4.hpp>
#include <vector>

#include "engine/ui/RectTransform.h"

namespace engine {
class Runtime;
}

namespace engine::ui {

class Image;
class Text;

struct UiDrawItem {
    const Image* image = nullptr;  // exactly one of image and text is set
    const Text* text = nullptr;
    Quad screenQuad;               // bottom left, bottom right, top right, top left
    glm::vec4 colour{1, 1, 1, 1};  // final colour, canvas-group alpha applied
};

std::vector<UiDrawItem> BuildDrawList(Runtime& runtime);

}  // namespace engine::ui
