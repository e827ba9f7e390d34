// Sound effects made from their recipes: length, timing, pitch, level and sameness; and the switch
// in front of the output.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/audio/Audio.h"
#include "engine/audio/Synthesize.h"
#include "support/RecordingAudio.h"

namespace {

using engine::audio::SoundEffect;
using engine::audio::SoundLayer;
using engine::audio::Wave;

// Samples per second; a low rate keeps the buffers small, and one second is 8000 samples.
constexpr int kRate = 8000;

// Frequencies are in Hz, start and length in seconds. With no attack the layer is at its level
// from the first sample, which the peak checks rely on; fields not set here keep their defaults.
SoundLayer Tone(float from, float to, float start, float length, Wave wave = Wave::Sine) {
    SoundLayer layer;
    layer.wave = wave;
    layer.from = from;
    layer.to = to;
    layer.start = start;
    layer.length = length;
    layer.gain = 0.5f;
    layer.attack = 0;
    return layer;
}

// Sign changes per second over samples [from, to).
float Crossings(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
    // A tone crosses zero twice per cycle, so 440 Hz gives about 880. Zero counts as positive, so
    // touching it from above is no change. The range must not be empty.
    int n = 0;
    for (std::size_t i = from + 1; i < to; ++i) n += (s[i - 1] < 0) != (s[i] < 0) ? 1 : 0;
    return static_cast<float>(n) * kRate / static_cast<float>(to - from);
}

// How much a sample differs from the one before, against the level: high for hiss, low for rumble.
float Roughness(const std::vector<std::int16_t>& s) {
    // Dividing by the level makes loud and quiet effects comparable; the samples must not all be
    // zero.
    double change = 0, level = 0;
    for (std::size_t i = 1; i < s.size(); ++i) {
        change += std::abs(s[i] - s[i - 1]);
        level += std::abs(s[i]);
    }
    return static_cast<float>(change / level);
}

int Peak(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
    int peak = 0;
    for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(static_cast<int>(s[i])));
    return peak;
}

TEST(SynthesizeTest, AnEffectLastsUntilItsLastLayerEndsAndIsSilentBeforeALayerBegins) {
    SoundEffect effect;
    effect.layers = {Tone(400, 400, 0.25f, 0.5f), Tone(800, 800, 0.1f, 0.2f)};
    const auto samples = engine::audio::Synthesize(effect, kRate);
    // The first layer ends last, at 0.25 + 0.5 = 0.75 s, so 6000 samples, although the second is
    // listed after it.
    EXPECT_EQ(samples.size(), static_cast<std::size_t>(0.75f * kRate));
    EXPECT_EQ(Peak(samples, 0, static_cast<std::size_t>(0.1f * kRate)), 0);
    // From 0.12 to 0.2 s just the second layer sounds. Its gain of 0.5 allows a peak near 16383,
    // well above the bound.
    EXPECT_GT(Peak(samples, static_cast<std::size_t>(0.12f * kRate), static_cast<std::size_t>(0.2f * kRate)),
              10000);
}

TEST(SynthesizeTest, ATonePlaysItsPitchAndSweepsFromTheStartToTheEnd) {
    SoundEffect steady, sweep;
    steady.layers = {Tone(440, 440, 0, 1)};
    sweep.layers = {Tone(200, 1600, 0, 1)};
    const auto a = engine::audio::Synthesize(steady, kRate);
    EXPECT_NEAR(Crossings(a, 0, a.size()), 2 * 440, 10);
    const auto b = engine::audio::Synthesize(sweep, kRate);
    const std::size_t tenth = b.size() / 10;
    // The sweep multiplies the pitch by equal factors in equal times: 200 * 8^t. The middle of the
    // first tenth is t = 0.05, about 222 Hz or 444 crossings; the last tenth mirrors it at about
    // 1442 Hz.
    EXPECT_NEAR(Crossings(b, 0, tenth), 2 * 200 * std::pow(8.0f, 0.05f), 40);
    EXPECT_NEAR(Crossings(b, b.size() - tenth, b.size()), 2 * 1600 * std::pow(8.0f, -0.05f), 200);
}

TEST(SynthesizeTest, GainDecayAndVolumeShapeTheLevelWhichNeverWrapsAround) {
    SoundEffect effect;
    SoundLayer layer = Tone(300, 300, 0, 1, Wave::Square);
    layer.decay = 0.2f;
    effect.layers = {layer};
    const auto samples = engine::audio::Synthesize(effect, kRate);
    // The two windows start 0.5 s apart, so their ratio is the decay over that time: exp(-2.5),
    // about 0.08.
    const int early = Peak(samples, 0, kRate / 10), late = Peak(samples, kRate / 2, kRate / 2 + kRate / 10);
    EXPECT_NEAR(early, 0.5f * 32767, 400);
    EXPECT_NEAR(static_cast<float>(late) / static_cast<float>(early), std::exp(-0.5f / 0.2f), 0.03f);
    // Ends at nothing, so no click.
    EXPECT_LT(std::abs(samples.back()), 100);

    effect.layers = {Tone(300, 300, 0, 0.5f, Wave::Square), Tone(300, 300, 0, 0.5f, Wave::Square),
                     Tone(300, 300, 0, 0.5f, Wave::Square)};
    // Three equal layers of 0.5 at volume 2 add up to three times full scale, which must be cut
    // off at the limits on both sides.
    effect.volume = 2;
    const auto loud = engine::audio::Synthesize(effect, kRate);
    EXPECT_EQ(*std::max_element(loud.begin(), loud.end()), 32767);
    EXPECT_EQ(*std::min_element(loud.begin(), loud.end()), -32767);
}

TEST(SynthesizeTest, NoiseIsTheSameEveryTimeAndItsFilterDarkensALowCutoff) {
    SoundEffect bright, dark;
    bright.layers = {Tone(8000, 8000, 0, 0.5f, Wave::Noise)};
    dark.layers = {Tone(100, 100, 0, 0.5f, Wave::Noise)};
    // For noise the frequency is the filter's cutoff, not a pitch.
    const auto a = engine::audio::Synthesize(bright, kRate);
    EXPECT_EQ(engine::audio::Synthesize(bright, kRate), a);
    const auto b = engine::audio::Synthesize(dark, kRate);
    EXPECT_GT(Roughness(a), 2.5f * Roughness(b));
}

TEST(AudioTest, SoundReachesTheOutputOnlyWhenThereIsOneAndSoundIsOn) {
    SoundEffect effect;
    effect.id = "sounds/Test";
    engine::audio::Play(effect);  // no output: nothing happens, nothing fails
    EXPECT_FALSE(engine::audio::HasOutput());
    {
        // The recorder is the output for as long as it lives, so the inner block decides when
        // there is one.
        test_support::RecordingAudio audio;
        engine::audio::Play(effect, 0.5f, 2);
        engine::audio::SetMuted(true);
        engine::audio::Play(effect);
        // Muting is shared by the whole program and has to be undone, or it would also hide the
        // calls that follow.
        engine::audio::SetMuted(false);
        engine::audio::Play(effect, 0);  // silent: not sent
        // Stops the test here if the count is wrong, as the lines below index the list.
        ASSERT_EQ(audio.played.size(), 1u);
        EXPECT_EQ(audio.played[0].id, "sounds/Test");
        EXPECT_FLOAT_EQ(audio.played[0].gain, 0.5f);
        EXPECT_FLOAT_EQ(audio.played[0].pitch, 2);
    }
    EXPECT_FALSE(engine::audio::HasOutput());
}

}  // namespace
