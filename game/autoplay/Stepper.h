#pragma once
// How the bot moves time on: frames of 1/60 s with a wall clock of its own, so delayed calls and the
// simulated ads come at the same frame in every run; and the finger it plays with.
#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <memory>

#include "engine/Clock.h"
#include "engine/Input.h"
#include "engine/Runtime.h"

namespace engine::ui {
class Selectable;
}

namespace game::autoplay {

constexpr float kFrame = 1.0f / 60.0f;

// Thrown out of a frame when the one watching (a window) wants the play to end.
struct PlayEnded {};

class Stepper {
  public:
    // beforeFrame and afterFrame (either may be empty) are called around each frame; afterFrame
    // returning false ends the play.
    Stepper(engine::Runtime& runtime, const std::function<void()>& beforeFrame,
            const std::function<bool()>& afterFrame);
    ~Stepper();
    Stepper(const Stepper&) = delete;
    Stepper& operator=(const Stepper&) = delete;

    void Step();
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) Step();
    }

  private:
    engine::Runtime& runtime_;
    const std::function<void()>& beforeFrame_;
    const std::function<bool()>& afterFrame_;
    std::unique_ptr<engine::ManualClock> clock_;
    std::int64_t base_ = 0;
    long frames_ = 0;
};

class Finger {
  public:
    explicit Finger(engine::Input& input) : input_(input) {}
    // A press in one frame, the release in the next.
    void Tap(Stepper& stepper, glm::vec2 at);
    // A tap on the middle of a widget.
    void Tap(Stepper& stepper, const engine::ui::Selectable& widget);
    // Moves the held finger one drag step towards a side (−1, 0, +1); touches down again at the
    // middle when it would leave the screen.
    void Drag(int direction);
    void Lift();

  private:
    engine::Input& input_;
    glm::vec2 position_;
    bool down_ = false;
};

// Where the finger touches down to start and to steer.
constexpr glm::vec2 kTouch{540, 600};

}  // namespace game::autoplay
