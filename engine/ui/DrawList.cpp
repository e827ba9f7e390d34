/*
 * Flattens the UI tree into a list whose order is the painting order, taking each widget's place
 * and colour at the moment of the call.
 */
#include "engine/ui/DrawList.h"

#include "engine/GameObject.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine::ui {

std::vector<UiDrawItem> BuildDrawList(Runtime& runtime) {
    std::vector<UiDrawItem> items;
    ForEachInDrawOrder(runtime, [&](GameObject& object) {
        const RectTransform* rect = object.GetComponent<RectTransform>();
        // Skips this object only; its children are still visited.
        if (!rect) return;
        // An object's image lies under its own text.
        for (const Image* image : object.GetComponents<Image>()) {
            if (!image->IsAlive() || !image->enabled()) continue;
            UiDrawItem item{image, nullptr, rect->ScreenQuad(), image->FinalColour()};
            // The colour already includes tint and group alpha, so a widget faded out by a group
            // above it gets no item.
            if (item.colour.a > 0) items.push_back(item);
        }
        for (const Text* text : object.GetComponents<Text>()) {
            if (!text->IsAlive() || !text->enabled() || text->text.empty()) continue;
            UiDrawItem item{nullptr, text, rect->ScreenQuad(), text->FinalColour()};
            if (item.colour.a > 0) items.push_back(item);
        }
    });
    return items;
}

}  // namespace engine::ui
