#pragma once
// A widget that pops in whenever it is shown: it grows from nothing past its size and settles back,
// with a small turn, so a star or a badge lands rather than appears.
#include "engine/Behaviour.h"

namespace engine::ui {

class PopIn : public Behaviour {
  public:
    float duration = 0.45f;  // seconds
    float turn = 20;         // degrees about z it starts turned by

    template <class V>
    void Fields(V& v) {
        v("duration", duration);
        v("turn", turn);
    }

    void OnEnable() override;
};

}  // namespace engine::ui
