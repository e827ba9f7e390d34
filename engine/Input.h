#pragma once
// Pointer and keys as sampled at the start of each frame. The app or a test feeds raw events.
#include <glm/vec2.hpp>
#include <set>
#include <vector>

#include "engine/Key.h"

namespace engine {

class Input {
  public:
    // Raw events, queued until the next frame samples them. Positions in pixels, origin bottom left.
    void PointerPressed(glm::vec2 position);
    void PointerMoved(glm::vec2 position);
    void PointerReleased(glm::vec2 position);
    void KeyPressed(Key key);
    void KeyReleased(Key key);

    // The frame's view.
    bool GetMouseButtonDown() const { return down_; }
    bool GetMouseButton() const { return held_; }
    bool GetMouseButtonUp() const { return up_; }
    glm::vec2 mousePosition() const { return position_; }
    bool GetKeyDown(Key key) const { return keysDown_.count(key) > 0; }
    bool GetKey(Key key) const { return keysHeld_.count(key) > 0; }

    // Set by the UI when a button under the pointer took this frame's press.
    bool pressTakenByUi() const { return pressTakenByUi_; }
    void SetPressTakenByUi(bool taken) { pressTakenByUi_ = taken; }

    void Sample();

  private:
    enum class Kind { Press, Move, Release, KeyDown, KeyUp };
    struct RawEvent {
        Kind kind;
        glm::vec2 position;
        Key key;
    };
    std::vector<RawEvent> queue_;
    bool pressedRaw_ = false;
    bool down_ = false, held_ = false, up_ = false;
    bool pressTakenByUi_ = false;
    glm::vec2 position_{0, 0};
    std::set<Key> keysHeld_, keysDown_;
};

}  // namespace engine
