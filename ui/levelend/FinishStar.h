#pragma once
// One star of the finish panel; it pops in through its animator's "FinishStarPopup" bool.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/animation/Animator.h"
#include "engine/serialize/FieldMark.h"

namespace Templates::UI {

class FinishStar : public engine::Behaviour {
  public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> starToActivate;

    template <class V>
    void Fields(V& v) {
        v("animator", animator, engine::kRequired);
        v("starToActivate", starToActivate, engine::kRequired);
    }

    void SetVisible(bool value);
};

}  // namespace Templates::UI
