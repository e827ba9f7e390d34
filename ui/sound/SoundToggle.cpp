/*
 * Flips the stored flag first, then sets the mute and both icons from it, the same way as on
 * waking.
 */
#include "ui/sound/SoundToggle.h"

#include "engine/audio/Audio.h"

namespace Templates::UI {

void SoundToggle::Toggle() {
    isSoundOn.SetValue(!isSoundOn.Value());
    Apply();
}

void SoundToggle::Apply() {
    const bool on = isSoundOn.Value();
    engine::audio::SetMuted(!on);
    onIcon->SetActive(on);
    offIcon->SetActive(!on);
}

}  // namespace Templates::UI
