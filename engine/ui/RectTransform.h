#pragma once
// An anchored rectangle of the UI, laid out inside its parent's rectangle (or the canvas).
// Units are canvas reference pixels, origin bottom left, y up. The object's Transform adds to it:
// local position (x, y) moves the rectangle, local rotation turns it about z around its pivot and
// local scale (x, y) scales it about its pivot, so tweens of the transform animate widgets.
#include <array>
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.h"

namespace engine::ui {

class Canvas;

struct Rect {
    glm::vec2 min{0, 0};
    glm::vec2 max{0, 0};

    glm::vec2 size() const { return max - min; }
    glm::vec2 centre() const { return (min + max) * 0.5f; }
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Corners in order bottom left, bottom right, top right, top left.
using Quad = std::array<glm::vec2, 4>;

class RectTransform : public Component {
  public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0, 0};
    glm::vec2 sizeDelta{100, 100};

    template <class V>
    void Fields(V& v) {
        v("anchorMin", anchorMin);
        v("anchorMax", anchorMax);
        v("pivot", pivot);
        v("anchoredPosition", anchoredPosition);
        v("sizeDelta", sizeDelta);
    }

    // Stretches to fill the parent's rectangle exactly.
    void StretchToParent();

    // The rectangle in the parent's layout space, before this object's own rotation and scale.
    Rect LocalRect() const;
    // Local layout space to canvas space, through every parent rectangle up to the canvas.
    glm::mat3 LocalToCanvas() const;
    // Where the rectangle's corners end up.
    Quad CanvasQuad() const;
    Quad ScreenQuad() const;
    // Axis-aligned bounds of the quads (equal to the quad when nothing is rotated).
    Rect CanvasRect() const;
    Rect ScreenRect() const;
    // The total rotation about z in degrees: what a renderer turns by.
    float ScreenRotation() const;
    // The pivot point in canvas units, and the local position that would put it at a canvas point
    // (what moving a widget to a place on the canvas means; linear, so a tween of the local position
    // between two such positions runs straight across the canvas).
    glm::vec2 CanvasPivot() const;
    glm::vec3 LocalPositionFor(glm::vec2 canvasPivot) const;

    bool ContainsScreenPoint(glm::vec2 screenPoint) const;

    // The canvas this rectangle lies on (the nearest one above it, itself included), or null.
    Canvas* canvas() const;
    // The rectangle of the parent the layout is made in: the parent's RectTransform, or the canvas.
    Rect ParentRect() const;

  private:
    const RectTransform* ParentRectTransform() const;
};

}  // namespace engine::ui
