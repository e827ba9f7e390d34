#pragma once
// The root of a UI: a rectangle in reference pixels (1080 × 1920, portrait) scaled to fit the screen.
// The scale keeps the whole reference area visible; on a screen of another shape the canvas grows
// in the other direction, so widgets anchored to an edge stay at that edge of the screen.
// Canvases with a higher sortingOrder are drawn (and hit) above lower ones; equal ones in scene order.
#include <glm/vec2.hpp>

#include "engine/Behaviour.h"
#include "engine/EnabledList.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

class Canvas : public Behaviour {
  public:
    static constexpr glm::vec2 kReferenceResolution{1080, 1920};

    int sortingOrder = 0;

    template <class V>
    void Fields(V& v) {
        v("sortingOrder", sortingOrder);
    }

    // The screen (window) size in pixels, shared by every canvas; the app and tests set it.
    static glm::vec2 ScreenSize() { return screenSize_; }
    static void SetScreenSize(glm::vec2 pixels);

    // Screen pixels per canvas unit.
    static float ScaleFactor();
    // The canvas rectangle in canvas units: the reference area, grown to the screen's shape.
    static Rect CanvasRectangle();
    static glm::vec2 CanvasToScreen(glm::vec2 canvasPoint);
    static glm::vec2 ScreenToCanvas(glm::vec2 screenPoint);

    void OnEnable() override;
    void OnDisable() override;

  private:
    static inline glm::vec2 screenSize_ = kReferenceResolution;
    EnabledListPlace listPlace_;
};

}  // namespace engine::ui
