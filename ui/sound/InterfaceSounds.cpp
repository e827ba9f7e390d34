/*
 * Plays a tap for any button click and a coin sound whose pitch climbs while coins land in quick
 * succession.
 */
#include "ui/sound/InterfaceSounds.h"

#include "engine/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Button.h"

namespace Templates::UI {

void InterfaceSounds::Start() {
    engine::ui::Button::onAnyClick.Join(this, &InterfaceSounds::OnButtonClicked);
    coins->onCoinLanded.Join(this, &InterfaceSounds::OnCoinLanded);
}

void InterfaceSounds::OnButtonClicked() {
    engine::audio::Play(*buttonTap);
}

void InterfaceSounds::OnCoinLanded() {
    // Real time: the screens may run with the game clock stopped.
    const double now = runtime().time().realtimeSinceStartup();
    // Coins 0.2 s apart count 0, 1, 2 and play at 1, 1.03, 1.06; the twelfth reaches 1.33 and the
    // thirteenth drops back to 1.
    coinInStream_ = now - lastCoin_ < kStreamGap ? coinInStream_ + 1 : 0;
    lastCoin_ = now;
    engine::audio::Play(*coinLanding, 1,
                        1 + kPitchPerCoin * static_cast<float>(coinInStream_ % kCoinsPerClimb));
}

}  // namespace Templates::UI
