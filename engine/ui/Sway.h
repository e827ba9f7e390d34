#pragma once
// Moves its object to and fro for as long as it is shown: a tap hint's hand pressing down and up,
// an arrow nudging sideways. The object's own place and size are the middle of the motion.
#include <glm/vec3.hpp>

#include "engine/Behaviour.h"

namespace engine::ui {

class Sway : public Behaviour {
  public:
    glm::vec3 offset{0, -30, 0};  // the farthest move from the middle, in local units
    float scale = 0.08f;          // the largest share it grows by, in step with the move
    float period = 1.2f;          // seconds for one swing there and back

    template <class V>
    void Fields(V& v) {
        v("offset", offset);
        v("scale", scale);
        v("period", period);
    }

    void Awake() override;
    void Update() override;

  private:
    glm::vec3 position_{0}, size_{1};
    float time_ = 0;
};

}  // namespace engine::ui
