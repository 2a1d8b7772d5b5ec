#include "engine/audio/Mixer.h"

#include <optional>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Application.h"

namespace Engine {

namespace {

/// Long enough for the device's copy to be worth giving back.
bool IsMusic(const AudioClip& clip) {
    constexpr double kLongestEffectSeconds = 10;
    return clip.Seconds() > kLongestEffectSeconds;
}

struct Output {
    Output() {
        Application::Current().pauseChanged.Add([this](bool) { FollowPause(); });
    }

    /// Muted, not held: real time goes on while the application is paused, and sounds keep their places by it.
    void FollowPause() const {
        if (mixer && *mixer) alListenerf(AL_GAIN, Application::Current().IsPaused() ? 0 : 1);
    }

    /// Absent until opening has been tried, which happens once.
    std::optional<std::shared_ptr<Mixer>> mixer;
};

}  // namespace

struct Mixer::Device {
    explicit Device(ALCdevice* handle) : handle(handle) {}
    Device(const Device&) = delete;
    ~Device() {
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (handle) alcCloseDevice(handle);
    }

    ALCdevice* handle;
    ALCcontext* context = nullptr;
};

Mixer* Mixer::Current() {
    auto& mixer = Shared<Output>().mixer;
    if (!mixer && Application::Current().Settings().usesDevices) {
        mixer = On(std::make_unique<Device>(alcOpenDevice(nullptr)), {});
        if (!*mixer) Log::Warning("There is no sound device; playing silently");
        Shared<Output>().FollowPause();
    }
    return mixer ? mixer->get() : nullptr;
}

Mixer* Mixer::OpenLoopback(int sampleRate) {
    auto& mixer = Shared<Output>().mixer;
    mixer = On(
        std::make_unique<Device>(alcLoopbackOpenDeviceSOFT(nullptr)),
        {ALC_FREQUENCY, sampleRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    return mixer->get();
}

std::shared_ptr<Mixer> Mixer::On(std::unique_ptr<Device> device, std::vector<int> attributes) {
    if (!device->handle) return nullptr;
    // Sounds have no position, so the headphone filter would only colour them.
    attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE, 0});
    device->context = alcCreateContext(device->handle, attributes.data());
    if (!device->context || !alcMakeContextCurrent(device->context)) return nullptr;
    return std::shared_ptr<Mixer>(new Mixer(std::move(device)));
}

Mixer::Mixer(std::unique_ptr<Device> device) : device(std::move(device)) {}

Mixer::~Mixer() {
    for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
}

std::unique_ptr<Mixer::Track> Mixer::NewTrack(const std::shared_ptr<AudioClip>& clip) {
    const unsigned buffer = BufferOf(clip);
    ALuint source = 0;
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return nullptr;

    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    return std::make_unique<Track>(shared_from_this(), source);
}

unsigned Mixer::BufferOf(const std::shared_ptr<AudioClip>& clip) {
    if (IsMusic(*clip) && !buffers.contains(clip)) DropIdleMusic();
    const auto [entry, isNew] = buffers.try_emplace(clip, 0);
    if (isNew) {
        alGenBuffers(1, &entry->second);
        alBufferData(entry->second, clip->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, clip->samples.data(),
                     static_cast<ALsizei>(clip->samples.size() * sizeof(std::int16_t)), clip->sampleRate);
    }
    return entry->second;
}

void Mixer::DropIdleMusic() {
    std::erase_if(buffers, [](const auto& entry) {
        if (!IsMusic(*entry.first)) return false;
        // The device refuses to delete a buffer that a track still holds.
        alDeleteBuffers(1, &entry.second);
        return !alIsBuffer(entry.second);
    });
}

std::vector<float> Mixer::Render(std::size_t frames) {
    std::vector<float> samples(frames * 2);
    alcRenderSamplesSOFT(device->handle, samples.data(), static_cast<ALCsizei>(frames));
    return samples;
}

Mixer::Track::~Track() {
    alDeleteSources(1, &source);
}

void Mixer::Track::SetVolume(float volume) const {
    alSourcef(source, AL_GAIN, volume);
}

void Mixer::Track::SetPitch(float pitch) const {
    alSourcef(source, AL_PITCH, pitch);
}

void Mixer::Track::SetLoop(bool loop) const {
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void Mixer::Track::Start() const {
    alSourcePlay(source);
}

void Mixer::Track::SetPaused(bool paused) const {
    if (paused) return alSourcePause(source);

    // The device may have reached the end a moment before the engine's clock did; playing would start it over.
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    if (state == AL_PAUSED) alSourcePlay(source);
}

}  // namespace Engine
