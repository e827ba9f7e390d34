/*
 * Plays the sound at the set gain when the entering object's tag equals the configured one.
 */
#include "gameplay/sound/SoundOnTrigger.h"

#include "engine/GameObject.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"

namespace gameplay {

void SoundOnTrigger::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject()->tag() == tag) engine::audio::Play(*sound, gain);
}

}  // namespace gameplay
