#pragma once
// A value between a minimum and a maximum, always kept inside them. Dragging it (when interactable)
// sets the value from the pointer's place along the slider. A fill rectangle and a handle
// rectangle, when set, are laid out to show the value.
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/serialize/EnumNames.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

enum class SliderDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

class Slider : public Selectable {
  public:
    SliderDirection direction = SliderDirection::LeftToRight;
    bool wholeNumbers = false;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Event<float> onValueChanged;

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    // Always inside the range, also for a value a file gave outside it.
    float value() const { return Constrain(value_); }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    // Clamped to the range (rounded with wholeNumbers); raises onValueChanged when it changes.
    void SetValue(float v);
    // The value as a fraction of the range, 0 … 1 (0 for an empty range).
    float normalizedValue() const;
    void SetNormalizedValue(float fraction);

    template <class V>
    void Fields(V& v) {
        Selectable::Fields(v);
        v("direction", direction);
        v("wholeNumbers", wholeNumbers);
        v("minValue", minValue_);
        v("maxValue", maxValue_);
        v("value", value_);
        v("fillRect", fillRect);
        v("handleRect", handleRect);
    }

    void Awake() override { UpdateVisuals(); }
    void OnPointerDown(glm::vec2 screenPoint) override { OnPointerDrag(screenPoint); }
    void OnPointerDrag(glm::vec2 screenPoint) override;

  private:
    float Constrain(float v) const;
    void Change(float& field, float v);
    void UpdateVisuals();

    float minValue_ = 0;
    float maxValue_ = 1;
    float value_ = 0;
};

}  // namespace engine::ui

template <>
struct engine::EnumNames<engine::ui::SliderDirection> {
    using D = engine::ui::SliderDirection;
    static constexpr engine::EnumName<D> kNames[] = {
        {D::LeftToRight, "LeftToRight"},
        {D::RightToLeft, "RightToLeft"},
        {D::BottomToTop, "BottomToTop"},
        {D::TopToBottom, "TopToBottom"},
    };
};
