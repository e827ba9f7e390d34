#pragma once
// Yaws the creature's model towards the drag and lets it settle back to straight ahead.
#include <glm/vec3.hpp>

#include "engine/Behaviour.h"

namespace Player {

class RotateTowardsInput : public engine::Behaviour {
  public:
    float _lookOffsetStep = 0;
    float _maxLookOffset = 0;
    float _lookSpeed = 0;

    template <class V>
    void Fields(V& v) {
        v("_lookOffsetStep", _lookOffsetStep);
        v("_maxLookOffset", _maxLookOffset);
        v("_lookSpeed", _lookSpeed);
    }

    glm::vec3 LookDirection() const { return lookDirection_; }
    void Update() override;

  private:
    glm::vec3 lookDirection_{0, 0, 1};
};

}  // namespace Player
