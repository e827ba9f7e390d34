/*
 * Adds the drag to a wanted offset held within the side limits, then eases the follower's real
 * offset towards it.
 */
#include "gameplay/player/SplineSideMovement.h"

#include <algorithm>

#include "core/InputManager.h"
#include "engine/Runtime.h"
#include "engine/math/Smoothing.h"

namespace Player {

float SplineSideMovement::CurrentSideOffset() const {
    return _splineFollower->motion.offset.x;
}

void SplineSideMovement::Awake() {
    // Starting from the follower's own offset keeps the first Update from pulling it towards zero.
    currentOffset_ = _splineFollower->motion.offset;
}

void SplineSideMovement::Update() {
    auto& follower = *_splineFollower;
    const float drag = Templates::InputManager::Instance().InputDeltaNormalized.x;
    currentOffset_.x =
        std::clamp(currentOffset_.x + drag * _offsetStepMultiplier, -_maxSideOffset, _maxSideOffset);
    // At speed 10 and a 0.02 s frame t is 0.2, so an offset of 0 wanting 1 becomes 0.2; the clamp
    // stops a long frame overshooting.
    const float t = engine::Clamp01(runtime().time().deltaTime() * _sideMovementSpeed);
    const glm::vec2 applied = follower.motion.offset;
    follower.motion.offset = applied + (currentOffset_ - applied) * t;
}

}  // namespace Player
