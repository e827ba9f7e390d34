#include "gameplay/props/DirectionalIndicator_Arc.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/Transform.h"

void DirectionalIndicator_Arc::Update() {
    if (engine::ui::Slider* slider = rollBar.Get()) RotateArrow(slider->value());
}

void DirectionalIndicator_Arc::RotateArrow(float amount) {
    if (smoothStep != 0) {
        // The physics step length, although this runs once per frame.
        const float u = std::clamp(runtime().time().fixedDeltaTime() * smoothStep, 0.0f, 1.0f);
        amount = smoothedAmount + (amount - smoothedAmount) * u;
    }
    smoothedAmount = amount;
    const engine::ui::Slider* slider = rollBar.Get();
    // Without a range to measure against there is no angle: the pointer stays where it is.
    if (!slider || slider->maxValue() == 0) return;
    resultRotation.z = amount / slider->maxValue() * step;
    pinContainer->transform()->SetLocalEulerAngles(resultRotation);
}
