#pragma once
// A widget the pointer can press: buttons and sliders. The pointer dispatch (PointerDispatch.h)
// gives a press to the topmost selectable that can take it and follows that press to its release.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/Behaviour.h"

namespace engine::ui {

class Selectable : public Behaviour {
  public:
    bool interactable = true;
    // Tints for an Image on the same object.
    glm::vec4 normalTint{1, 1, 1, 1};
    glm::vec4 pressedTint{0.78f, 0.78f, 0.78f, 1};
    glm::vec4 disabledTint{0.78f, 0.78f, 0.78f, 0.5f};

    template <class V>
    void Fields(V& v) {
        v("interactable", interactable);
        v("normalTint", normalTint);
        v("pressedTint", pressedTint);
        v("disabledTint", disabledTint);
    }

    // Interactable, active, enabled, and every canvas group above allows it and is visible.
    bool CanTakePress() const;
    bool pressed() const { return pressed_; }
    glm::vec4 CurrentTint() const;

    // Pointer positions are screen pixels.
    virtual void OnPointerDown(glm::vec2 /*screenPoint*/) {}
    virtual void OnPointerDrag(glm::vec2 /*screenPoint*/) {}
    // over: the release happened over this widget.
    virtual void OnPointerUp(glm::vec2 /*screenPoint*/, bool /*over*/) {}

  private:
    friend class PointerDispatch;
    bool pressed_ = false;
};

}  // namespace engine::ui
