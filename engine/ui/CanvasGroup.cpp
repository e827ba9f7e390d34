/*
 * Folds the groups on an object and its ancestors into one effect, starting from full alpha and
 * both flags true.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/GameObject.h"

namespace engine::ui {

CanvasGroup::Effect CanvasGroup::On(const GameObject& object) {
    Effect effect;
    // Walking to the root makes alpha 0.5 inside 0.5 come out as 0.25.
    for (const GameObject* o = &object; o; o = o->parent()) {
        for (const CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            if (!group->IsAlive() || !group->enabled()) continue;
            effect.alpha *= group->alpha;
            effect.interactable = effect.interactable && group->interactable;
            effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts;
        }
    }
    return effect;
}

}  // namespace engine::ui
