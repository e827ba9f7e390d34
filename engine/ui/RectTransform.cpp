/*
 * Lays out anchored rectangles and carries them to the canvas and the screen. LocalRect resolves
 * anchors against the parent's rectangle, and LocalToCanvas chains the transforms of the parents;
 * the quads, bounds, pivot, rotation and hit test derive from these two. Both recurse upwards on
 * each call and store nothing, so a changed field or tween shows in the next query.
 */
#include "engine/ui/RectTransform.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <algorithm>
#include <cmath>
#include <glm/gtx/matrix_transform_2d.hpp>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {
namespace {

Rect Bounds(const Quad& quad) {
    Rect r{quad[0], quad[0]};
    for (const glm::vec2& p : quad) {
        r.min = glm::min(r.min, p);
        r.max = glm::max(r.max, p);
    }
    return r;
}

glm::vec2 Apply(const glm::mat3& m, glm::vec2 p) {
    return glm::vec2(m * glm::vec3(p, 1));
}

}  // namespace

void RectTransform::StretchToParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {0, 0};
    sizeDelta = {0, 0};
}

Canvas* RectTransform::canvas() const {
    return gameObject()->GetComponentInParent<Canvas>();
}

// Looks at the direct parent only. Below a parent without a RectTransform, layout starts afresh
// from the whole canvas and the transforms further up are not applied.
const RectTransform* RectTransform::ParentRectTransform() const {
    const GameObject* parent = gameObject()->parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = ParentRectTransform();
    return parent ? parent->LocalRect() : Canvas::CanvasRectangle();
}

Rect RectTransform::LocalRect() const {
    // The canvas's own rectangle is the screen's, whatever its fields say.
    if (GetComponent<Canvas>()) return Canvas::CanvasRectangle();
    const Rect parent = ParentRect();
    // With a parent from 0 to 1080, both anchors and the pivot at 0.5 and a sizeDelta of 100, both
    // anchor points are 540 and the rectangle spans 490 to 590. With anchors 0 and 1, sizeDelta is
    // added to the parent's width instead: -40 gives 1040.
    const glm::vec2 anchorLow = parent.min + parent.size() * anchorMin;
    const glm::vec2 anchorHigh = parent.min + parent.size() * anchorMax;
    const glm::vec2 size = (anchorHigh - anchorLow) + sizeDelta;
    const glm::vec2 pivotAt = anchorLow + (anchorHigh - anchorLow) * pivot + anchoredPosition;
    const glm::vec2 min = pivotAt - size * pivot;
    return {min, min + size};
}

glm::mat3 RectTransform::LocalToCanvas() const {
    if (GetComponent<Canvas>()) return glm::mat3(1);
    const RectTransform* parent = ParentRectTransform();
    glm::mat3 m = parent ? parent->LocalToCanvas() : glm::mat3(1);
    const Rect rect = LocalRect();
    const glm::vec2 pivotAt = rect.min + rect.size() * pivot;
    const Transform* t = transform();
    // Each call multiplies on the right, so a point meets these steps in reverse: pivot to the
    // origin, scale, rotate, then out to the pivot plus the local position. Another order would
    // turn or scale about the wrong point.
    m = glm::translate(m, glm::vec2(t->localPosition()) + pivotAt);
    m = glm::rotate(m, glm::radians(t->localEulerAngles().z));
    m = glm::scale(m, glm::vec2(t->localScale()));
    return glm::translate(m, -pivotAt);
}

Quad RectTransform::CanvasQuad() const {
    const Rect r = LocalRect();
    const glm::mat3 m = LocalToCanvas();
    return {Apply(m, r.min), Apply(m, {r.max.x, r.min.y}), Apply(m, r.max), Apply(m, {r.min.x, r.max.y})};
}

Quad RectTransform::ScreenQuad() const {
    Quad quad = CanvasQuad();
    for (glm::vec2& p : quad) p = Canvas::CanvasToScreen(p);
    return quad;
}

Rect RectTransform::CanvasRect() const {
    return Bounds(CanvasQuad());
}
Rect RectTransform::ScreenRect() const {
    return Bounds(ScreenQuad());
}

glm::vec2 RectTransform::CanvasPivot() const {
    const Rect r = LocalRect();
    return Apply(LocalToCanvas(), r.min + r.size() * pivot);
}

glm::vec3 RectTransform::LocalPositionFor(glm::vec2 canvasPivot) const {
    const RectTransform* parent = ParentRectTransform();
    const glm::mat3 toCanvas = parent && !GetComponent<Canvas>() ? parent->LocalToCanvas() : glm::mat3(1);
    const Rect r = LocalRect();
    // Undoes the parents' transforms, then subtracts the pivot's resting place, since the local
    // position is an offset from it. With an identity parent and a resting pivot of (540, 960),
    // the target (600, 960) gives (60, 0); z is kept.
    const glm::vec2 inParent = Apply(glm::inverse(toCanvas), canvasPivot);
    return {inParent - (r.min + r.size() * pivot), transform()->localPosition().z};
}

float RectTransform::ScreenRotation() const {
    const glm::mat3 m = LocalToCanvas();
    // The first column is where the x axis ends up, so its angle is the sum of all turns as long
    // as scales are uniform and positive.
    return glm::degrees(std::atan2(m[0][1], m[0][0]));
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screenPoint) const {
    const glm::mat3 m = LocalToCanvas();
    // A rectangle scaled to nothing covers nothing.
    if (std::abs(glm::determinant(m)) < 1e-12f) return false;
    // Bringing the point into layout space tests a turned rectangle exactly, not by its larger
    // bounds.
    const glm::vec2 local = Apply(glm::inverse(m), Canvas::ScreenToCanvas(screenPoint));
    return LocalRect().Contains(local);
}

}  // namespace engine::ui
