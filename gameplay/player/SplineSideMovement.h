#pragma once
// Turns the finger's sideways drag into the sideways offset of the player's spline follower.
#include <glm/vec2.hpp>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/serialize/FieldMark.h"
#include "engine/spline/SplineFollower.h"

namespace Player {

class SplineSideMovement : public engine::Behaviour {
  public:
    engine::Ref<engine::SplineFollower> _splineFollower;
    float _sideMovementSpeed = 0;
    float _maxSideOffset = 0;
    float _offsetStepMultiplier = 0;

    template <class V>
    void Fields(V& v) {
        v("_splineFollower", _splineFollower, engine::kRequired);
        v("_sideMovementSpeed", _sideMovementSpeed);
        v("_maxSideOffset", _maxSideOffset);
        v("_offsetStepMultiplier", _offsetStepMultiplier);
    }

    float MaxSideOffset() const { return _maxSideOffset; }
    // The offset applied to the follower now, not the wanted one.
    float CurrentSideOffset() const;
    glm::vec2 WantedOffset() const { return currentOffset_; }

    void Awake() override;
    void Update() override;

  private:
    glm::vec2 currentOffset_{0, 0};
};

}  // namespace Player
