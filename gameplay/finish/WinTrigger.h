#pragma once
// The game's finish trigger: raises the finish list on each "Player" contact and can also run the
// level's win callbacks itself.
#include "engine/Behaviour.h"
#include "engine/Event.h"

namespace Level {

class WinTrigger : public engine::Behaviour {
  public:
    // Raised on each "Player" contact. Outlives scenes; a destroyed member is never called.
    static inline engine::Event<> OnFinish;
    bool callWin = false;

    static constexpr float kWinDelay = 0.2f;

    template <class V>
    void Fields(V& v) {
        v("callWin", callWin);
    }

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Level
