/*
 * Enabling a text without a RectTransform puts it in the runtime's list, and disabling takes it
 * out. Colour and pixel size are computed at each call, so they follow group and canvas changes.
 */
#include "engine/ui/Text.h"

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Text::OnEnable() {
    if (!GetComponent<RectTransform>()) runtime().EnabledListOf<Text>().Add(*this, listPlace_);
}

void Text::OnDisable() {
    runtime().EnabledListOf<Text>().Remove(*this, listPlace_);
}

glm::vec4 Text::FinalColour() const {
    glm::vec4 c = colour;
    c.a *= CanvasGroup::On(*gameObject()).alpha;
    return c;
}

float Text::ScreenFontSize() const {
    float scale = 1;
    if (const auto* rect = GetComponent<RectTransform>())
        scale = glm::length(glm::vec2(rect->LocalToCanvas()[1]));
    return fontSize * scale * Canvas::ScaleFactor();
}

}  // namespace engine::ui
