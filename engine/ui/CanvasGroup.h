#pragma once
// Opacity and interactivity for a whole subtree of UI. Nested groups multiply their alpha and
// all must allow interaction. A group with alpha 0 hides its widgets from the pointer as well.
#include "engine/Behaviour.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class CanvasGroup : public Behaviour {
  public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    template <class V>
    void Fields(V& v) {
        v("alpha", alpha);
        v("interactable", interactable);
        v("blocksRaycasts", blocksRaycasts);
    }

    // The combined effect of every enabled group on the object and above it.
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect On(const GameObject& object);
};

}  // namespace engine::ui
