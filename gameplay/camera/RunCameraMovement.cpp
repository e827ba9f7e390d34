#include "gameplay/camera/RunCameraMovement.h"

#include "core/MathExtension.h"

namespace CameraLogic {

namespace {
// The camera closes this part of its gap every frame, whatever the frame time.
constexpr float kFollowFraction = 0.2f;
}  // namespace

void CameraMovement::Awake() {
    auto& follower = *_cameraFollower;
    currentOffset_ = follower.motion.offset;
    // Path and speed are the player's, stated once on the player: a camera that ran at a pace of
    // its own would fall behind or run ahead.
    const auto& pace = *_playerMovement->_splineFollower;
    follower.spline = pace.spline;
    follower.followSpeed = pace.followSpeed;
}

void CameraMovement::LateUpdate() {
    const auto& player = *_playerMovement;
    auto& follower = *_cameraFollower;
    const float m = player.MaxSideOffset();
    currentOffset_.x =
        Templates::MathExtension::Remap(player.CurrentSideOffset(), -m, m, -_maxSideOffset, _maxSideOffset);
    const glm::vec2 applied = follower.motion.offset;
    follower.motion.offset = applied + (currentOffset_ - applied) * kFollowFraction;
}

}  // namespace CameraLogic
