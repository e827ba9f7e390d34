/*
 * Plays effects on a fixed set of OpenAL sources. Play fetches the effect's buffer through
 * BufferFor, takes a source from FreeVoice and starts it. Open does everything that may fail
 * before it constructs the object, so an instance has a device and a current context from the
 * start, and a failure gives null.
 */
#include "audio/OpenAlOutput.h"

#include "engine/Log.h"
#include "engine/audio/Synthesize.h"

#if defined(__unix__) && !defined(__EMSCRIPTEN__)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace audio {

namespace {

// The sound libraries below OpenAL report every backend they try and fail on standard error; on a
// machine without sound that is a page of noise for one warning's worth of news. While the device
// opens, standard error goes nowhere.
ALCdevice* OpenDefaultDevice() {
#if defined(__unix__) && !defined(__EMSCRIPTEN__)
    // The copy keeps the real standard error, to be put back once the device has opened.
    const int saved = dup(STDERR_FILENO);
    if (const int nowhere = open("/dev/null", O_WRONLY); nowhere >= 0) {
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ALCdevice* device = alcOpenDevice(nullptr);
    if (saved >= 0) {
        dup2(saved, STDERR_FILENO);
        close(saved);
    }
    return device;
#else
    return alcOpenDevice(nullptr);
#endif
}

}  // namespace

std::unique_ptr<OpenAlOutput> OpenAlOutput::Open() {
    ALCdevice* device = OpenDefaultDevice();
    if (!device) {
        engine::Log::Warning("No audio device: the game plays without sound");
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || alcMakeContextCurrent(context) != ALC_TRUE) {
        // There may be no context to destroy here, but the device is open either way.
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        engine::Log::Warning("The audio device does not open: the game plays without sound");
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot reach it.
    return std::unique_ptr<OpenAlOutput>(new OpenAlOutput(device, context));
}

OpenAlOutput::OpenAlOutput(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
    alGenSources(kVoices, voices_.data());
}

OpenAlOutput::~OpenAlOutput() {
    // Sources go before buffers, because OpenAL refuses to delete a buffer still attached to a
    // source. The context is let go before it is destroyed, and the device closes last.
    alSourceStopv(kVoices, voices_.data());
    alDeleteSources(kVoices, voices_.data());
    for (const auto& [id, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

ALuint OpenAlOutput::BufferFor(const engine::audio::SoundEffect& effect) {
    if (auto found = buffers_.find(effect.id); found != buffers_.end()) return found->second;
    const std::vector<std::int16_t> samples = engine::audio::Synthesize(effect, kSampleRate);
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // OpenAL copies the samples, so the vector may go afterwards. The size is in bytes: one second
    // is 44100 samples, 88200 bytes.
    alBufferData(buffer, AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), kSampleRate);
    buffers_.emplace(effect.id, buffer);
    return buffer;
}

// A voice that is not playing; when all are, the one started longest ago.
ALuint OpenAlOutput::FreeVoice() {
    for (int i = 0; i < kVoices; ++i) {
        // The search starts at nextVoice_ and wraps: from 14, with 14 and 15 playing and 0 free, i
        // reaches 2, voice 0 is taken and nextVoice_ becomes 1.
        const ALuint voice = voices_[static_cast<std::size_t>((nextVoice_ + i) % kVoices)];
        ALint state = 0;
        alGetSourcei(voice, AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING) {
            nextVoice_ = (nextVoice_ + i + 1) % kVoices;
            return voice;
        }
    }
    const ALuint oldest = voices_[static_cast<std::size_t>(nextVoice_)];
    nextVoice_ = (nextVoice_ + 1) % kVoices;
    alSourceStop(oldest);
    return oldest;
}

void OpenAlOutput::Play(const engine::audio::SoundEffect& effect, float gain, float pitch) {
    // An effect without layers leaves before FreeVoice could cut off a playing sound for it.
    if (effect.layers.empty()) return;
    const ALuint buffer = BufferFor(effect);
    const ALuint voice = FreeVoice();
    // A playing source does not accept another buffer; FreeVoice has made sure that this one is
    // not playing.
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(voice, AL_GAIN, gain);
    alSourcef(voice, AL_PITCH, pitch);
    alSourcePlay(voice);
}

}  // namespace audio
