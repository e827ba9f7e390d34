#pragma once
// The run camera: rides on a spline follower of its own, along the player's path at the player's
// speed (taken from the player's follower when it is created), and shifts sideways in proportion to
// the player's applied offset.
#include <glm/vec2.hpp>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/serialize/FieldMark.h"
#include "engine/spline/SplineFollower.h"
#include "gameplay/player/SplineSideMovement.h"

namespace CameraLogic {

class CameraMovement : public engine::Behaviour {
  public:
    engine::Ref<Player::SplineSideMovement> _playerMovement;
    engine::Ref<engine::SplineFollower> _cameraFollower;
    float _maxSideOffset = 0;

    template <class V>
    void Fields(V& v) {
        v("_playerMovement", _playerMovement, engine::kRequired);
        v("_cameraFollower", _cameraFollower, engine::kRequired);
        v("_maxSideOffset", _maxSideOffset);
    }

    glm::vec2 WantedOffset() const { return currentOffset_; }
    void Awake() override;
    void LateUpdate() override;

  private:
    glm::vec2 currentOffset_{0, 0};
};

}  // namespace CameraLogic
