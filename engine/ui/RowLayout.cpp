/*
 * Gathers the active children that have a RectTransform, then pins both anchors of each to the
 * middle of its slot.
 */
#include "engine/ui/RowLayout.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void RowLayout::Arrange() const {
    std::vector<RectTransform*> row;
    for (const auto& child : gameObject()->children())
        if (child->activeSelf())
            if (auto* rect = child->GetComponent<RectTransform>()) row.push_back(rect);
    const float share = 1.0f / static_cast<float>(row.size());
    for (std::size_t i = 0; i < row.size(); ++i) {
        // With four children share is 0.25, so the centres fall at 0.125, 0.375, 0.625 and 0.875.
        const float x = (static_cast<float>(i) + 0.5f) * share;
        row[i]->anchorMin = row[i]->anchorMax = {x, 0.5f};
        row[i]->anchoredPosition = {0, 0};
    }
}

}  // namespace engine::ui
