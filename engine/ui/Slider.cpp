/*
 * Turns a number into anchors for the fill and the handle, and a pointer position back into a
 * number. The setters meet in Change, which stores, constrains, lays out and then raises the
 * event; a drag gets there through SetNormalizedValue and SetValue. Fields writes the members
 * directly, so value_ may lie outside the range until the next Change.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

float Slider::Constrain(float v) const {
    // If the minimum exceeds the maximum, the maximum wins; std::clamp would be undefined there.
    v = std::min(std::max(v, minValue_), maxValue_);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
    // NaN compares false with both limits, so it would pass through Constrain and be stored.
    if (std::isnan(v)) return;
    Change(value_, v);
}

void Slider::SetMinValue(float v) {
    Change(minValue_, v);
}

void Slider::SetMaxValue(float v) {
    Change(maxValue_, v);
}

// Every change goes through here, so the value is kept in range and a change of it is reported once.
void Slider::Change(float& field, float v) {
    // Taken through value() before field changes: pulling a loaded out-of-range value inside is
    // then no change, while lowering the maximum from 10 to 5 under a value of 8 is one.
    const float before = value();
    field = v;
    value_ = Constrain(value_);
    UpdateVisuals();
    if (value_ != before) onValueChanged.Raise(value_);
}

float Slider::normalizedValue() const {
    if (maxValue_ <= minValue_) return 0;
    return (value() - minValue_) / (maxValue_ - minValue_);
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(fraction, 0.0f, 1.0f));
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const bool horizontal =
        direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    const bool reversed =
        direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    const int axis = horizontal ? 0 : 1;
    if (RectTransform* fill = fillRect.Get()) {
        fill->anchorMin = {0, 0};
        fill->anchorMax = {1, 1};
        // At n = 0.25 a reversed fill spans 0.75 to 1, growing from the far end.
        if (reversed)
            fill->anchorMin[axis] = 1 - n;
        else
            fill->anchorMax[axis] = n;
    }
    if (RectTransform* handle = handleRect.Get()) {
        handle->anchorMin = {0, 0};
        handle->anchorMax = {1, 1};
        handle->anchorMin[axis] = handle->anchorMax[axis] = reversed ? 1 - n : n;
    }
}

void Slider::OnPointerDrag(glm::vec2 screenPoint) {
    const RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) return;
    const glm::mat3 toCanvas = rect->LocalToCanvas();
    // A rectangle scaled to zero has no inverse to map the pointer with.
    if (std::abs(glm::determinant(toCanvas)) < 1e-12f) return;
    const glm::vec2 local =
        glm::vec2(glm::inverse(toCanvas) * glm::vec3(Canvas::ScreenToCanvas(screenPoint), 1));
    const Rect r = rect->LocalRect();
    const bool horizontal =
        direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    const int axis = horizontal ? 0 : 1;
    if (r.size()[axis] <= 0) return;
    float fraction = (local[axis] - r.min[axis]) / r.size()[axis];
    if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom)
        fraction = 1 - fraction;
    SetNormalizedValue(fraction);
}

}  // namespace engine::ui
