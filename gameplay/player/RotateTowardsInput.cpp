#include "gameplay/player/RotateTowardsInput.h"

#include <algorithm>

#include "core/InputManager.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/math/Smoothing.h"

namespace Player {

void RotateTowardsInput::Update() {
    const float drag = Templates::InputManager::Instance().InputDeltaNormalized.x;
    const float dt = runtime().time().deltaTime();
    lookDirection_.x = std::clamp(lookDirection_.x + drag * _lookOffsetStep, -_maxLookOffset, _maxLookOffset);
    // Relaxes at half the turning rate, so a held drag wins over the settling.
    lookDirection_.x += (0 - lookDirection_.x) * engine::Clamp01(dt * _lookSpeed * 0.5f);
    const glm::quat look = engine::LookRotation(lookDirection_, {0, 1, 0});
    // Normalised linear interpolation along the shorter arc.
    const glm::quat from = transform()->localRotation();
    const glm::quat to = glm::dot(from, look) < 0 ? -look : look;
    const float t = engine::Clamp01(dt * _lookSpeed);
    transform()->SetLocalRotation(glm::normalize(from * (1 - t) + to * t));
}

}  // namespace Player
