/*
 * Moves a slider back and forth while active and turns its position into a multiplier. The needle
 * moves first in each frame, so the multiplier belongs to the position just reached.
 */
#include "ui/levelend/MultiplierIndicator_Slider.h"

#include <cmath>

int MultiplierIndicator_Slider::MultiplierForAngle(float angle) {
    const float a = std::abs(angle);
    if (a <= 50) return 5;
    if (a <= 100) return 4;
    if (a <= 140) return 3;
    return 2;
}

void MultiplierIndicator_Slider::Update() {
    if (!_isActive) return;
    UpdateSliderValue();
    UpdateMultiplierValue();
}

void MultiplierIndicator_Slider::UpdateSliderValue() {
    engine::ui::Slider& slider = *_angleSlider;
    slider.SetValue(slider.value() + static_cast<float>(_angleStep));
    if (std::abs(slider.value()) >= static_cast<float>(_maxAngle)) _angleStep = -_angleStep;
}

void MultiplierIndicator_Slider::UpdateMultiplierValue() {
    _multiplierValue = MultiplierForAngle(_angleSlider->value());
    // The previous value starts at 0, which no zone yields, so the first step announces its
    // multiplier to those who have joined.
    if (_multiplierValue != _prevMultiplierValue && !OnMultiplierValueChanged.Empty())
        OnMultiplierValueChanged.Raise(_multiplierValue);
    _prevMultiplierValue = _multiplierValue;
}
