#pragma once
// A button: a press that is released over it clicks it and raises onClick.
// Listeners join and leave onClick by identity (engine::Event).
#include <vector>

#include "engine/Event.h"
#include "engine/ui/ButtonActions.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Button : public Selectable {
  public:
    Event<> onClick;
    // Raised after the onClick of any button: a click sound listens here. It outlives scenes, so
    // whoever joins leaves when destroyed.
    static Event<> onAnyClick;
    // Set in scene files; joined to onClick when the button wakes (see ButtonActions.h).
    std::vector<ButtonAction> onClickActions;

    template <class V>
    void Fields(V& v) {
        Selectable::Fields(v);
        v("onClick", onClickActions);
    }

    void Awake() override;

    // Raises onClick when the button can take a press, as a tap on it would.
    void Click();

    void OnPointerUp(glm::vec2 screenPoint, bool over) override;
};

}  // namespace engine::ui
