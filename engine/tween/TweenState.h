#pragma once
// The inside of one tween, shared between the runtime's list and the handles.
#include <memory>

#include "engine/InlineFunction.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/tween/Ease.h"

namespace engine {
class Transform;
}

namespace engine::tween {

struct TweenState {
    virtual ~TweenState() = default;

    // Reads the start value; called on the first update after the delay.
    virtual void Begin() {}
    // Sets the value for the tween's progress 0 … 1 (not eased: each kind applies the ease).
    virtual void Apply(float progress) = 0;
    // The tween cannot go on: its target or linked object is gone.
    bool Orphaned() const { return (!isValue && target == nullptr) || (hasLink && !link); }

    // What every update reads comes first, so a tween's step touches as few cache lines as it can.
    bool ended = false;
    bool begun = false;
    bool isValue = false;
    bool hasLink = false;
    Ease ease = kDefaultEase;
    float duration = 0.0f;
    float delay = 0.0f;
    float elapsed = 0.0f;   // after the delay
    float waited = 0.0f;    // of the delay
    Ref<Transform> target;  // empty for value tweens
    Ref<Object> link;
    InlineFunction<void()> onComplete;
};

}  // namespace engine::tween
