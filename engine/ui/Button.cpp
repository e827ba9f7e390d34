#include "engine/ui/Button.h"

namespace engine::ui {

void Button::Click() {
    if (CanTakePress()) onClick.Raise();
}

void Button::OnPointerUp(glm::vec2 /*screenPoint*/, bool over) {
    if (over) Click();
}

}  // namespace engine::ui
