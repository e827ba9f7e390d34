/*
 * Looks up the slider once at creation; without one, SetValue does nothing.
 */
#include "gameplay/props/DirectionalIndicator_Slider.h"

#include "engine/GameObject.h"

void DirectionalIndicator_Slider::Awake() {
    slider = GetComponent<engine::ui::Slider>();
}

void DirectionalIndicator_Slider::SetValue(int value) {
    if (engine::ui::Slider* s = slider.Get()) s->SetValue(static_cast<float>(toIncrease ? value : -value));
}
