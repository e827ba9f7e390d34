#pragma once
// Where sound goes: one output for the whole process, none unless the app opens one, so headless
// runs and tests are silent without asking. A mute switch in front of it.
#include "engine/audio/SoundEffect.h"

namespace engine::audio {

class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    // Starts the effect once. gain 0 … 1; pitch is a speed factor (2 plays an octave up, in half
    // the time). An output may drop the sound when every voice is busy.
    virtual void Play(const SoundEffect& effect, float gain, float pitch) = 0;
};

// The output stays the caller's; set nullptr before it goes.
void SetOutput(AudioOutput* output);
bool HasOutput();

// Plays on the output unless there is none or sound is muted.
void Play(const SoundEffect& effect, float gain = 1, float pitch = 1);

void SetMuted(bool muted);
bool Muted();

}  // namespace engine::audio
