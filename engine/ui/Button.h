#pragma once
// A button: a press that is released over it clicks it and raises onClick.
// Listeners join and leave onClick by identity (engine::Event).
#include "engine/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Button : public Selectable {
public:
    Event<> onClick;

    template <class V>
    void Fields(V& v) {
        Selectable::Fields(v);
    }

    // Raises onClick when the button can take a press, as a tap on it would.
    void Click();

    void OnPointerUp(glm::vec2 screenPoint, bool over) override;
};

}  // namespace engine::ui
