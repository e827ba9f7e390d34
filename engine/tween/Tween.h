#pragma once
// Tweens of transforms and plain values. Each maker starts a tween at once and returns its handle:
//   engine::tween::Move(*transform, target, 0.3f).SetEase(Ease::OutQuad).OnComplete([] { ... });
// A tween reads its start value on its first update (after any delay), runs on game time after
// Update, and ends when it completes or is killed; its handle then reads as empty. A tween whose
// target transform (or linked object) is destroyed ends silently, without its completion.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>

#include "engine/InlineFunction.h"
#include "engine/tween/Ease.h"

namespace engine {
class Object;
class Transform;
}  // namespace engine

namespace engine::tween {

struct TweenState;

class Tween {
  public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

    // Running or waiting for its delay.
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }

    // Setters act on a running tween and are ignored on an empty handle.
    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    Tween& OnComplete(InlineFunction<void()> callback);
    // The tween ends silently once this object is destroyed (for value tweens whose setter
    // reaches into a behaviour).
    Tween& SetLink(const Object& object);

    // Ends the tween where it stands; with complete, jumps to the end and runs the completion.
    void Kill(bool complete = false);
    // Jumps to the end and runs the completion.
    void Complete() { Kill(true); }

    float duration() const;
    float elapsed() const;  // seconds of the tween's own time, after the delay

  private:
    std::shared_ptr<TweenState> state_;
};

// World position.
Tween Move(Transform& transform, glm::vec3 target, float duration);
// Position relative to the parent.
Tween LocalMove(Transform& transform, glm::vec3 target, float duration);
// World rotation, the shortest way round; Euler angles in degrees.
Tween Rotate(Transform& transform, glm::vec3 eulerDegrees, float duration);
Tween Rotate(Transform& transform, glm::quat target, float duration);
Tween LocalRotate(Transform& transform, glm::vec3 eulerDegrees, float duration);
Tween LocalRotate(Transform& transform, glm::quat target, float duration);
// Local scale.
Tween Scale(Transform& transform, glm::vec3 target, float duration);
Tween Scale(Transform& transform, float uniform, float duration);
// Shakes the local scale by punch and back to where it started: vibrato swings per second,
// elasticity (0 … 1) how far each swing goes back past the start. The ease shapes each swing.
Tween PunchScale(Transform& transform, glm::vec3 punch, float duration, int vibrato = 10,
                 float elasticity = 1.0f);
// Moves the world position to end in jumps: numJumps arcs, each jumpPower high above the
// straight line; the ease shapes the whole run.
Tween Jump(Transform& transform, glm::vec3 end, float jumpPower, int numJumps, float duration);
// Plain values: the setter gets the eased value each update.
Tween Value(float from, float to, float duration, InlineFunction<void(float)> setter);
Tween Value(glm::vec3 from, glm::vec3 to, float duration, InlineFunction<void(glm::vec3)> setter);

// Every running tween of this transform: completes them (each jumps to its end and runs its
// completion) and returns how many there were.
int Complete(Transform& transform);
// Kills every running tween of this transform without completion; returns how many there were.
int Kill(Transform& transform, bool complete = false);
// Running tweens of this transform.
int CountOf(const Transform& transform);

}  // namespace engine::tween
