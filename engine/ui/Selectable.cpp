/*
 * Works out both answers afresh at each call from the widget's own flags and its canvas groups.
 */
#include "engine/ui/Selectable.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::ui {

bool Selectable::CanTakePress() const {
    if (!interactable || !isActiveAndEnabled()) return false;
    const CanvasGroup::Effect group = CanvasGroup::On(*gameObject());
    return group.interactable && group.blocksRaycasts && group.alpha > 0;
}

glm::vec4 Selectable::CurrentTint() const {
    // Disabled is tested before pressed_, so a widget switched off in mid-press shows
    // disabledTint.
    if (!interactable || !CanvasGroup::On(*gameObject()).interactable) return disabledTint;
    return pressed_ ? pressedTint : normalTint;
}

}  // namespace engine::ui
