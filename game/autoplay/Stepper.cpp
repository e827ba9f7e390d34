/*
 * Steps the runtime at a fixed frame length and feeds it pointer input. The timers run on a manual
 * clock moved along with the frames, so they follow the frame count and not real time.
 */
#include "game/autoplay/Stepper.h"

#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace game::autoplay {

namespace {
constexpr float kDragPixels = 8;
constexpr float kScreenWidth = 1080;
}  // namespace

Stepper::Stepper(engine::Runtime& runtime, const std::function<void()>& beforeFrame,
                 const std::function<bool()>& afterFrame)
    : runtime_(runtime),
      beforeFrame_(beforeFrame),
      afterFrame_(afterFrame),
      clock_(std::make_unique<engine::ManualClock>()) {
    // Starting from the current reading keeps the timers from jumping.
    base_ = runtime.timers().clock().NowMs();
    clock_->Set(base_);
    runtime.timers().SetClock(*clock_);
}

Stepper::~Stepper() {
    runtime_.timers().SetClock(runtime_.clock());
}

void Stepper::Step() {
    ++frames_;
    // Rounded from the total, so errors do not add up: frames 1, 2, 3 land 17, 33, 50 ms after
    // base.
    clock_->Set(base_ + std::llround(static_cast<double>(frames_) * 1000.0 / 60.0));
    if (beforeFrame_) beforeFrame_();
    runtime_.Step(kFrame);
    if (afterFrame_ && !afterFrame_()) throw PlayEnded{};
}

void Finger::Tap(Stepper& stepper, glm::vec2 at) {
    input_.PointerPressed(at);
    stepper.Step();
    input_.PointerReleased(at);
    stepper.Step();
}

void Finger::Tap(Stepper& stepper, const engine::ui::Selectable& widget) {
    if (const auto* rect = widget.GetComponent<engine::ui::RectTransform>())
        Tap(stepper, rect->ScreenRect().centre());
}

// The first call only presses, whatever the direction; movement starts with the next.
void Finger::Drag(int direction) {
    if (!down_) {
        position_ = kTouch;
        input_.PointerPressed(position_);
        down_ = true;
        return;
    }
    if (direction == 0) return;
    const float next = position_.x + kDragPixels * static_cast<float>(direction);
    // At the screen edge the finger lifts, and the next call presses afresh at kTouch.
    if (next < 0 || next > kScreenWidth) {
        Lift();
        return;
    }
    position_.x = next;
    input_.PointerMoved(position_);
}

void Finger::Lift() {
    if (!down_) return;
    input_.PointerReleased(position_);
    down_ = false;
}

}  // namespace game::autoplay
