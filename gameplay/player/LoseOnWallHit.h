#pragma once
// The way a level is lost: the creature runs into a wall while it is too small to break through,
// no bigger than loseAtOrBelowSize (by default the smallest size there is). The creature and its
// camera stop at the wall, the creature stops answering the finger (a drag over the lost panel
// turns neither it nor the camera), and the level's loss is announced.
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/serialize/FieldMark.h"
#include "gameplay/inflation/Inflating.h"
#include "gameplay/player/MovementStarter.h"

namespace Player {

class LoseOnWallHit : public engine::Behaviour {
  public:
    engine::Ref<::Inflating> inflating;
    engine::Ref<MovementStarter> movementStarter;
    // A wall hit at this size or below loses the level; sizes run from 1 to 3.
    float loseAtOrBelowSize = ::Inflating::kMinSize;

    template <class V>
    void Fields(V& v) {
        v("inflating", inflating, engine::kRequired);
        v("movementStarter", movementStarter, engine::kRequired);
        v("loseAtOrBelowSize", loseAtOrBelowSize);
    }

    // Joins the wall hits at creation, ahead of the shrink the creature joins on its first frame,
    // so the size it reads is the size the creature hit the wall with.
    void Awake() override;

    void OnWallHit();

  private:
    void StopSteering();
};

}  // namespace Player
