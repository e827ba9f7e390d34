#pragma once
// Mixes a sound effect's layers into 16-bit mono samples. Deterministic: the noise of a layer
// comes from a generator of its own, so an effect sounds the same every time it is made.
#include <cstdint>
#include <vector>

#include "engine/audio/SoundEffect.h"

namespace engine::audio {

std::vector<std::int16_t> Synthesize(const SoundEffect& effect, int sampleRate);

}  // namespace engine::audio
