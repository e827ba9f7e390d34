#pragma once
// The sound card through OpenAL (OpenAL Soft on the desktop, the browser's Web Audio under
// emscripten): effects are synthesized into a buffer the first time each plays, and up to kVoices
// play at once.
#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/Audio.h"

namespace audio {

class OpenAlOutput : public engine::audio::AudioOutput {
  public:
    static constexpr int kVoices = 16;
    static constexpr int kSampleRate = 44100;

    // The default device; none, after a warning on the log, when there is no device to play on.
    static std::unique_ptr<OpenAlOutput> Open();
    ~OpenAlOutput() override;
    OpenAlOutput(const OpenAlOutput&) = delete;
    OpenAlOutput& operator=(const OpenAlOutput&) = delete;

    void Play(const engine::audio::SoundEffect& effect, float gain, float pitch) override;

  private:
    OpenAlOutput(ALCdevice* device, ALCcontext* context);
    ALuint BufferFor(const engine::audio::SoundEffect& effect);
    ALuint FreeVoice();

    ALCdevice* device_;
    ALCcontext* context_;
    std::array<ALuint, kVoices> voices_{};
    int nextVoice_ = 0;
    // By asset id: an effect's recipe does not change while the game runs.
    std::unordered_map<std::string, ALuint> buffers_;
};

}  // namespace audio
