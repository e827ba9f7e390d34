#pragma once
// The framework's plain finish line: a "Player" contact announces the win after a wall-clock delay.
#include "engine/Behaviour.h"

namespace Templates {

class Finish : public engine::Behaviour {
  public:
    bool callWin = true;
    float delay = 1;

    template <class V>
    void Fields(V& v) {
        v("callWin", callWin);
        v("delay", delay);
    }

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Templates
