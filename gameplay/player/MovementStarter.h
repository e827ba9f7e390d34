#pragma once
// Starts the player's spline followers when the level starts and stops them at the finish.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/serialize/FieldMark.h"
#include "engine/spline/SplineFollower.h"

namespace Player {

class MovementStarter : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::SplineFollower>> _playerFollowers;

    template <class V>
    void Fields(V& v) {
        v("_playerFollowers", _playerFollowers, engine::kRequired);
    }

    void Awake() override;

    void StartFollowers() { SetFollow(true); }
    void StopFollowers() { SetFollow(false); }

  private:
    void SetFollow(bool follow);
};

}  // namespace Player
