#pragma once
// Turns the one pointer into a per-frame drag delta while it is held.
#include <glm/vec2.hpp>

#include "core/Singleton.h"

namespace Templates {

class InputManager : public Singleton<InputManager> {
  public:
    bool invertVertical = false;

    // Pointer movement since the previous frame in screen pixels while held, else (0, 0).
    glm::vec2 InputDelta{0, 0};
    // InputDelta scaled to length 1, or (0, 0) for a delta of (almost) no length.
    glm::vec2 InputDeltaNormalized{0, 0};

    template <class V>
    void Fields(V& v) {
        v("invertVertical", invertVertical);
    }

    void Start() override;
    void Update() override { HandleInput(); }
    void OnDisable() override { holding_ = false; }

  private:
    void HandleInput();

    glm::vec2 lastMousePosition_{0, 0};
    // The pointer was held at the last handled frame, so lastMousePosition_ is where it was then.
    bool holding_ = false;
};

}  // namespace Templates
