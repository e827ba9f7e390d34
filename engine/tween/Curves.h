#pragma once
// The shapes of the punch and jump tweens, as plain functions of progress.
#include <glm/vec3.hpp>
#include <vector>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenMemory.h"

namespace engine::tween {

// A punch swings from the start to +punch, back past the start by elasticity, and so on with a
// falling strength, and ends on the start. The swings get longer as they get smaller.
class PunchCurve {
  public:
    PunchCurve(glm::vec3 punch, float duration, int vibrato, float elasticity);
    // Offset from the start value at progress 0 … 1; the ease shapes each swing.
    glm::vec3 OffsetAt(float progress, Ease ease) const;
    // Swing targets and the share of the duration each swing takes (the shares add up to 1).
    const PooledVector<glm::vec3>& targets() const { return targets_; }
    const PooledVector<float>& shares() const { return shares_; }

  private:
    PooledVector<glm::vec3> targets_{TweenMemory()};
    PooledVector<float> shares_{TweenMemory()};
};

// Height above the straight line of a run of numJumps equal arcs, each power high: every arc
// rises with an ease-out and falls with an ease-in. progress 0 … 1 of the whole run.
float JumpHeight(float progress, float power, int numJumps);

}  // namespace engine::tween
