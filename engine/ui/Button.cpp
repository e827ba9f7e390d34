/*
 * Turns a release over the button into two events, the button's own and then the one shared by all
 * buttons. Scene-file entries become ordinary onClick listeners on waking, so code and scene data
 * react through the same event.
 */
#include "engine/ui/Button.h"

#include "engine/Excerpt.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine::ui {

Event<> Button::onAnyClick;

void Button::Awake() {
    for (const ButtonAction& entry : onClickActions) {
        const ButtonActions::Function* function = ButtonActions::Find(entry.action);
        if (!function) {
            Log::Error("Button " + Quoted(gameObject()->name()) + " calls the unknown action " +
                       Quoted(entry.action));
            continue;
        }
        // The function and argument are copied in, but the target is looked up at each click: if
        // it is gone, the entry does nothing.
        onClick.Join(this, [target = entry.target, argument = entry.argument, call = *function] {
            if (GameObject* object = target.Get()) call(*object, argument);
        });
    }
}

void Button::Click() {
    if (!CanTakePress()) return;
    onClick.Raise();
    onAnyClick.Raise();
}

void Button::OnPointerUp(glm::vec2 /*screenPoint*/, bool over) {
    if (over) Click();
}

void ButtonAction::CheckContent(ReadContext& context) const {
    if (ButtonActions::Find(action)) return;
    ReadContext::Step step(context, "action");
    context.Fail("unknown button action " + Quoted(action));
}

}  // namespace engine::ui
