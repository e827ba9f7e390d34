#pragma once
// Makes an animator state seen on an object that has no pose for the renderer to read, such as a
// widget: while the animator plays `state` the object's scale runs from `from` up to `peak` and
// settles at 1 over the state's length (a star popping in, a stage point completing). Enabled
// before the state begins, the object waits at `from`, so a pop-in never shows full size first.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/animation/Animator.h"
#include "engine/serialize/FieldMark.h"

namespace engine {

class StatePop : public Behaviour {
  public:
    Ref<Animator> animator;
    std::string state;
    float from = 1;
    float peak = 1.3f;

    template <class V>
    void Fields(V& v) {
        v("animator", animator, kRequired);
        v("state", state);
        v("from", from);
        v("peak", peak);
    }

    void OnEnable() override;
    void LateUpdate() override;

    // The scale at a normalised time of the state: up to the peak in its first 40%, then down to 1.
    float ScaleAt(float normalizedTime) const;

  private:
    void SetScale(float scale);
    bool popping_ = false;
};

}  // namespace engine
