/*
 * Holds the process-wide output pointer and mute flag that decide whether a sound request is
 * passed on.
 */
#include "engine/audio/Audio.h"

namespace engine::audio {

namespace {
AudioOutput* output = nullptr;
bool muted = false;
}  // namespace

void SetOutput(AudioOutput* newOutput) {
    output = newOutput;
}

bool HasOutput() {
    return output != nullptr;
}

void Play(const SoundEffect& effect, float gain, float pitch) {
    // Zero or negative gain or pitch is dropped, so an output receives only positive values from
    // here.
    if (output && !muted && gain > 0 && pitch > 0) output->Play(effect, gain, pitch);
}

void SetMuted(bool value) {
    muted = value;
}

bool Muted() {
    return muted;
}

}  // namespace engine::audio
