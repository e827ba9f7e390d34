/*
 * Collects the enabled root canvases, sorts them and walks each tree, handing every active object
 * to the visitor.
 */
#include "engine/ui/DrawOrder.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/Runtime.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {
namespace {

void VisitTree(GameObject& object, const std::function<void(GameObject&)>& visit) {
    if (!object.activeSelf()) return;
    visit(object);
    // The child count is read again on each step, so the loop stays in bounds if a visit changes
    // the list.
    for (std::size_t i = 0; i < object.children().size(); ++i) VisitTree(*object.children()[i], visit);
}

bool IsRootCanvas(const Canvas& canvas) {
    const GameObject* parent = canvas.gameObject()->parent();
    // A nested canvas is reached through the outer one's tree; listing it too would visit its
    // objects twice. Its own sortingOrder therefore has no effect here.
    return !parent || !parent->GetComponentInParent<Canvas>();
}

}  // namespace

void ForEachInDrawOrder(Runtime& runtime, const std::function<void(GameObject&)>& visit) {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : std::as_const(runtime).Enabled<Canvas>())
        if (IsRootCanvas(*canvas)) canvases.push_back(canvas);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (Canvas* canvas : canvases) VisitTree(*canvas->gameObject(), visit);
}

}  // namespace engine::ui
