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
    bool Orphaned() const;

    Ref<Transform> target;  // empty for value tweens
    bool isValue = false;
    bool hasLink = false;
    Ref<Object> link;
    float duration = 0.0f;
    float delay = 0.0f;
    float elapsed = 0.0f;  // after the delay
    float waited = 0.0f;   // of the delay
    Ease ease = kDefaultEase;
    bool begun = false;
    bool ended = false;
    InlineFunction<void()> onComplete;
};

}  // namespace engine::tween
