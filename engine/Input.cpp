/*
 * Queues raw events as they arrive and replays them in order in Sample, once a frame, so position,
 * button and key state change only there.
 */
#include "engine/Input.h"

namespace engine {

void Input::PointerPressed(glm::vec2 p) {
    queue_.push_back({Kind::Press, p, Key::Space});
}
void Input::PointerMoved(glm::vec2 p) {
    queue_.push_back({Kind::Move, p, Key::Space});
}
void Input::PointerReleased(glm::vec2 p) {
    queue_.push_back({Kind::Release, p, Key::Space});
}
void Input::KeyPressed(Key k) {
    queue_.push_back({Kind::KeyDown, {}, k});
}
void Input::KeyReleased(Key k) {
    queue_.push_back({Kind::KeyUp, {}, k});
}

void Input::Sample() {
    down_ = up_ = false;
    pressTakenByUi_ = false;
    keysDown_.clear();
    for (const RawEvent& e : queue_) {
        switch (e.kind) {
            case Kind::Press:
                // Press and release in one frame set both down_ and up_, while held_ ends false,
                // so a quick tap is not lost.
                if (!pressedRaw_) down_ = true;
                pressedRaw_ = true;
                position_ = e.position;
                break;
            case Kind::Move:
                position_ = e.position;
                break;
            case Kind::Release:
                if (pressedRaw_) up_ = true;
                pressedRaw_ = false;
                position_ = e.position;
                break;
            case Kind::KeyDown:
                // insert reports false for a key already held, so a repeated KeyDown does not
                // count as a new press.
                if (keysHeld_.insert(e.key).second) keysDown_.insert(e.key);
                break;
            case Kind::KeyUp:
                keysHeld_.erase(e.key);
                break;
        }
    }
    queue_.clear();
    held_ = pressedRaw_;
}

}  // namespace engine
