/*
 * Follows one press from mouse down to release. Install hooks a dispatcher into the runtime's
 * input event; each Dispatch then picks a target on a press, sends it drags while the button is
 * held, and finishes with OnPointerUp. The target is kept as a Ref between frames and looked up
 * anew each time.
 */
#include "engine/ui/PointerDispatch.h"

#include <memory>

#include "engine/Guard.h"
#include "engine/Runtime.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {
namespace {
// Only the address matters: it identifies the listener, so one runtime gets a single dispatcher
// however many canvases are enabled.
const int kDispatchToken = 0;
}

void PointerDispatch::Install(Runtime& runtime) {
    if (runtime.onInputSampled.Contains(CallbackId::Token(&kDispatchToken))) return;
    auto dispatch = std::make_shared<PointerDispatch>(runtime);
    // The listener's shared pointer keeps the dispatcher alive after Install returns.
    runtime.onInputSampled.Join(&kDispatchToken, [dispatch] { dispatch->Dispatch(); });
}

std::vector<Selectable*> PointerDispatch::SelectablesInDrawOrder(Runtime& runtime) {
    std::vector<Selectable*> found;
    ForEachInDrawOrder(runtime, [&](GameObject& object) {
        for (Selectable* s : object.GetComponents<Selectable>())
            if (s->IsAlive()) found.push_back(s);
    });
    return found;
}

Selectable* PointerDispatch::TopmostAt(Runtime& runtime, glm::vec2 screenPoint) {
    const std::vector<Selectable*> all = SelectablesInDrawOrder(runtime);
    // Backwards through the drawing order, so the first match is the one drawn on top.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        Selectable* s = *it;
        const RectTransform* rect = s->GetComponent<RectTransform>();
        if (rect && s->CanTakePress() && rect->ContainsScreenPoint(screenPoint)) return s;
    }
    return nullptr;
}

void PointerDispatch::Dispatch() {
    Input& input = runtime_.input();
    const glm::vec2 point = input.mousePosition();
    if (input.GetMouseButtonDown()) {
        // A press still open when a new one starts loses its flag without an OnPointerUp.
        if (Selectable* old = pressed_.Get()) old->pressed_ = false;
        pressed_ = TopmostAt(runtime_, point);
        if (Selectable* s = pressed_.Get()) {
            s->pressed_ = true;
            Guarded([&] { s->OnPointerDown(point); });
        }
    } else if (Selectable* s = pressed_.Get(); s && input.GetMouseButton()) {
        Guarded([&] { s->OnPointerDrag(point); });
    }
    // Looked up again because the handler above may have destroyed the selectable.
    Selectable* s = pressed_.Get();
    if (!s) return;
    // The press belongs to the UI from its first frame to its release.
    input.SetPressTakenByUi(true);
    // Not an else branch, so a press and release within one frame still completes. The second test
    // ends a press whose release was never reported.
    if (input.GetMouseButtonUp() || !input.GetMouseButton()) {
        const RectTransform* rect = s->GetComponent<RectTransform>();
        const bool over = s->CanTakePress() && rect && rect->ContainsScreenPoint(point);
        // The press is closed before the handler runs, so the handler already finds the widget
        // released.
        s->pressed_ = false;
        pressed_.Reset();
        Guarded([&] { s->OnPointerUp(point, over); });
    }
}

}  // namespace engine::ui
