/*
 * Renders an effect by adding its layers into one float buffer and converting that to 16-bit
 * samples at the end. Synthesize sizes the buffer from SoundEffect::Seconds, then MixLayer adds
 * each layer at its own offset, shaped by Envelope. Summing in float lets overlapping layers
 * exceed full scale until the final clamp.
 */
#include "engine/audio/Synthesize.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::audio {

namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;
// Every layer fades out over its last few milliseconds, so no layer ends with a click.
constexpr float kEndFade = 0.008f;

// A small, fast generator of white noise in -1 … 1.
struct Noise {
    std::uint32_t state;
    float Next() {
        // Xorshift maps zero to zero, so a zero seed would give a constant -1 instead of noise.
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

float Oscillator(Wave wave, float phase) {  // phase in 0 … 1
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTau * phase);
        case Wave::Triangle:
            return 4 * std::abs(phase - 0.5f) - 1;
        case Wave::Square:
            return phase < 0.5f ? 1.0f : -1.0f;
        case Wave::Saw:
            return 2 * phase - 1;
        case Wave::Noise:
            break;
    }
    return 0;
}

float Envelope(const SoundLayer& layer, float t) {
    float level = layer.attack > 0 ? std::min(1.0f, t / layer.attack) : 1.0f;
    if (layer.decay > 0 && t > layer.attack) level *= std::exp(-(t - layer.attack) / layer.decay);
    const float left = layer.length - t;
    if (left < kEndFade) level *= std::max(0.0f, left / kEndFade);
    return level;
}

void MixLayer(const SoundLayer& layer, std::uint32_t seed, int sampleRate, std::vector<float>& mix) {
    const auto first = static_cast<std::size_t>(std::max(0.0f, layer.start) * static_cast<float>(sampleRate));
    const auto count =
        static_cast<std::size_t>(std::max(0.0f, layer.length) * static_cast<float>(sampleRate));
    const float from = std::max(1.0f, layer.from), to = std::max(1.0f, layer.to);
    Noise noise{seed};
    float phase = 0, filtered = 0;
    for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(sampleRate);
        // Equal times give equal pitch ratios: 440 to 880 passes about 622 at the midpoint. The 1
        // Hz floor above keeps the ratio finite, and a zero length never gets here because count
        // is 0.
        const float hertz = from * std::pow(to / from, t / layer.length);
        float value;
        if (layer.wave == Wave::Noise) {
            // One-pole low-pass: the cutoff sweeps as a tone's pitch would.
            const float a = 1 - std::exp(-kTau * hertz / static_cast<float>(sampleRate));
            filtered += a * (noise.Next() - filtered);
            value = filtered;
        } else {
            value = Oscillator(layer.wave, phase);
            // Phase is accumulated, not computed from t, so a sweep changes the pitch without
            // jumps in the waveform; wrapping keeps it in Oscillator's range.
            phase += hertz / static_cast<float>(sampleRate);
            phase -= std::floor(phase);
        }
        mix[first + i] += value * layer.gain * Envelope(layer, t);
    }
}

}  // namespace

float SoundEffect::Seconds() const {
    float end = 0;
    for (const SoundLayer& layer : layers) end = std::max(end, layer.start + layer.length);
    return end;
}

std::vector<std::int16_t> Synthesize(const SoundEffect& effect, int sampleRate) {
    std::vector<float> mix(
        static_cast<std::size_t>(std::ceil(effect.Seconds() * static_cast<float>(sampleRate))));
    std::uint32_t seed = 0x9e3779b9u;
    for (const SoundLayer& layer : effect.layers) {
        MixLayer(layer, seed, sampleRate, mix);
        // Advances for tone layers too, so a layer's noise depends on its place in the list.
        seed = seed * 1664525u + 1013904223u;
    }
    std::vector<std::int16_t> samples(mix.size());
    // Clamping before the cast flattens sums that are too loud; unclamped they would not fit 16
    // bits.
    for (std::size_t i = 0; i < mix.size(); ++i)
        samples[i] = static_cast<std::int16_t>(
            std::lround(std::clamp(mix[i] * effect.volume, -1.0f, 1.0f) * 32767.0f));
    return samples;
}

}  // namespace engine::audio
