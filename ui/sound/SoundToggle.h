#pragma once
// The HUD's sound switch: a tap mutes or unmutes the game, and the choice is kept in the stored
// settings ("IsSoundOn"), so the next launch starts as the player left it.
#include "core/PersistentProperty.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/serialize/FieldMark.h"

namespace Templates::UI {

class SoundToggle : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> onIcon;   // shown while sound plays
    engine::Ref<engine::GameObject> offIcon;  // shown while muted
    PersistentProperty<bool> isSoundOn{"IsSoundOn", true};

    template <class V>
    void Fields(V& v) {
        v("onIcon", onIcon, engine::kRequired);
        v("offIcon", offIcon, engine::kRequired);
    }

    void Awake() override { Apply(); }
    // Bound to the switch's button.
    void Toggle();

  private:
    void Apply();
};

}  // namespace Templates::UI
