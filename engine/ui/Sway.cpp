#include "engine/ui/Sway.h"

#include <cmath>
#include <numbers>

#include "engine/Runtime.h"
#include "engine/Transform.h"

namespace engine::ui {

void Sway::Awake() {
    position_ = transform()->localPosition();
    size_ = transform()->localScale();
}

void Sway::Update() {
    if (period <= 0) return;
    time_ += runtime().time().deltaTime();
    // 0 at the middle, 1 at the far end and back: an ease in and out at both ends.
    const float k = 0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * time_ / period);
    transform()->SetLocalPosition(position_ + offset * k);
    transform()->SetLocalScale(size_ * (1 + scale * k));
}

}  // namespace engine::ui
