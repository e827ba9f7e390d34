#pragma once
// A stand-in sound card for tests that listen: it becomes the process's audio output while it lives
// and keeps what was played, by effect id, in order.
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Audio.h"

namespace test_support {

class RecordingAudio : public engine::audio::AudioOutput {
  public:
    struct Played {
        std::string id;
        float gain;
        float pitch;
    };

    RecordingAudio() {
        engine::audio::SetMuted(false);
        engine::audio::SetOutput(this);
    }
    ~RecordingAudio() override {
        engine::audio::SetOutput(nullptr);
        engine::audio::SetMuted(false);
    }
    RecordingAudio(const RecordingAudio&) = delete;
    RecordingAudio& operator=(const RecordingAudio&) = delete;

    void Play(const engine::audio::SoundEffect& effect, float gain, float pitch) override {
        played.push_back({effect.id, gain, pitch});
    }

    int Count(std::string_view id) const {
        int n = 0;
        for (const Played& p : played) n += p.id == id ? 1 : 0;
        return n;
    }
    std::vector<float> Pitches(std::string_view id) const {
        std::vector<float> pitches;
        for (const Played& p : played)
            if (p.id == id) pitches.push_back(p.pitch);
        return pitches;
    }

    std::vector<Played> played;
};

}  // namespace test_support
