#pragma once
// A sound effect as a recipe: layers of tones and noise, each with its own pitch (or filter) sweep
// and envelope, mixed into one short mono clip the first time it plays. The game's sounds are made
// from these, not recorded.
#include <vector>

#include "engine/Asset.h"
#include "engine/serialize/EnumNames.h"

namespace engine::audio {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

struct SoundLayer {
    Wave wave = Wave::Sine;
    // Hertz at the layer's start and end (an exponential sweep): the tone, or for noise the cutoff
    // of the low-pass filter it goes through.
    float from = 440;
    float to = 440;
    float gain = 0.5f;
    float start = 0;        // seconds into the effect
    float length = 0.2f;    // seconds
    float attack = 0.005f;  // seconds of fade-in
    float decay = 0;        // seconds for the level to fall to 1/e after the attack; 0 holds it

    template <class V>
    void Fields(V& v) {
        v("wave", wave);
        v("from", from);
        v("to", to);
        v("gain", gain);
        v("start", start);
        v("length", length);
        v("attack", attack);
        v("decay", decay);
    }
};

class SoundEffect : public Asset {
  public:
    std::vector<SoundLayer> layers;
    float volume = 1;

    template <class V>
    void Fields(V& v) {
        v("layers", layers);
        v("volume", volume);
    }

    // Seconds from the first layer's start to the last layer's end.
    float Seconds() const;
};

}  // namespace engine::audio

template <>
struct engine::EnumNames<engine::audio::Wave> {
    using W = engine::audio::Wave;
    static constexpr engine::EnumName<W> kNames[] = {
        {W::Sine, "Sine"}, {W::Triangle, "Triangle"}, {W::Square, "Square"},
        {W::Saw, "Saw"},   {W::Noise, "Noise"},
    };
};
