/*
 * Converts between screen pixels and canvas units, using one uniform scale and a canvas rectangle
 * centred on the reference area.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/ui/PointerDispatch.h"

namespace engine::ui {

void Canvas::SetScreenSize(glm::vec2 pixels) {
    // A minimised window reports 0 × 0; keep the layout finite.
    screenSize_ = glm::max(pixels, glm::vec2(1, 1));
}

float Canvas::ScaleFactor() {
    // The smaller ratio lets both axes fit: 1080 × 2400 gives min(1, 1.25) = 1.
    return std::min(screenSize_.x / kReferenceResolution.x, screenSize_.y / kReferenceResolution.y);
}

Rect Canvas::CanvasRectangle() {
    const glm::vec2 size = screenSize_ / ScaleFactor();
    // Splits the surplus evenly on both sides: 1080 × 2400 runs from (0, -240) to (1080, 2160).
    const glm::vec2 min = (kReferenceResolution - size) * 0.5f;
    return {min, min + size};
}

glm::vec2 Canvas::CanvasToScreen(glm::vec2 canvasPoint) {
    return (canvasPoint - CanvasRectangle().min) * ScaleFactor();
}

glm::vec2 Canvas::ScreenToCanvas(glm::vec2 screenPoint) {
    return screenPoint / ScaleFactor() + CanvasRectangle().min;
}

void Canvas::OnEnable() {
    runtime().EnabledListOf<Canvas>().Add(*this, listPlace_);
    PointerDispatch::Install(runtime());
}

void Canvas::OnDisable() {
    runtime().EnabledListOf<Canvas>().Remove(*this, listPlace_);
}

}  // namespace engine::ui
