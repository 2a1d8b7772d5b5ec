/*
 * Plays clips through OpenAL. One mixer is kept in a shared `Output`, opened on first use for the
 * sound device, or by request as a loopback that renders into memory. Each track owns one OpenAL
 * source: a held clip is played from a buffer shared by all its tracks, a streamed one from a few
 * buffers that its `Stream` refills in turn. `Feed` does the refilling, once per presentation step
 * or between slices of a loopback render. Tracks hold the mixer, so the context outlives their
 * sources.
 */
#include "engine/audio/Mixer.h"

#include <optional>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Application.h"

namespace Engine {

namespace {

/// A stream keeps this many pieces of this many seconds queued: a second ahead, in about 128 KB of memory.
constexpr int kStreamBuffers = 4;
constexpr double kStreamPieceSeconds = 0.25;
/// The loopback renders in slices of this many frames, feeding the streams between them as the frames would.
constexpr std::size_t kRenderSlice = 2048;

/// Long enough for the device's copy to be worth giving back.
bool IsMusic(const AudioClip& clip) {
    constexpr double kLongestEffectSeconds = 10;
    return clip.Seconds() > kLongestEffectSeconds;
}

// The outer optional says whether opening was tried, the pointer inside whether it worked; a
// failed try is thus not repeated at every sound.
struct Output {
    Output() {
        Application::Current().pauseChanged.Add([this](bool) { FollowPause(); });
    }

    /// Muted, not held: real time goes on while the application is paused, and sounds keep their places by it.
    void FollowPause() const {
        // The listener's gain scales the whole mix, so the volumes of single tracks need not be
        // touched or restored.
        if (mixer && *mixer) alListenerf(AL_GAIN, Application::Current().IsPaused() ? 0 : 1);
    }

    /// Absent until opening has been tried, which happens once.
    std::optional<std::shared_ptr<Mixer>> mixer;
};

}  // namespace

struct Mixer::Device {
    explicit Device(ALCdevice* handle) : handle(handle) {}
    Device(const Device&) = delete;
    // The context must stop being current before it is destroyed, and be gone before the device
    // closes. Both checks are needed because `On` may give up with either one missing.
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

struct Mixer::Stream {
    // The reader comes first: `format` is taken from it, and if it throws, no buffers have been
    // made yet that would leak. The extra frame keeps a piece from being empty: at 44100 Hz it is
    // 11025 + 1 frames.
    explicit Stream(const AudioClip& clip)
        : reader(clip.file, *clip.streamed),
          format(reader.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16),
          sampleRate(clip.sampleRate),
          pieceFrames(static_cast<std::size_t>(clip.sampleRate * kStreamPieceSeconds) + 1) {
        alGenBuffers(kStreamBuffers, buffers.data());
        idle.assign(buffers.begin(), buffers.end());
    }
    Stream(const Stream&) = delete;
    /// After its source has let go of the buffers.
    ~Stream() { alDeleteBuffers(kStreamBuffers, buffers.data()); }

    // Takes back the buffers that have been played, then fills and queues idle ones until none is
    // left or the sound ends. What is queued already plays on after `ended` is set.
    void Feed(ALuint source) {
        ALint processed = 0;
        alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
        for (; processed > 0; --processed) {
            ALuint played = 0;
            alSourceUnqueueBuffers(source, 1, &played);
            idle.push_back(played);
        }
        while (!idle.empty() && !ended) {
            // `loop` is passed for each piece, so a change applies from the next piece read, not
            // to those in the queue.
            const std::vector<std::int16_t> samples = reader.Next(pieceFrames, loop);
            if (samples.empty()) {
                ended = true;
                break;
            }
            alBufferData(idle.back(), format, samples.data(),
                         static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), sampleRate);
            // Queued first and taken off the idle list after, as the call reads the buffer's name
            // from that list.
            alSourceQueueBuffers(source, 1, &idle.back());
            idle.pop_back();
        }
    }

    WavReader reader;
    ALenum format;
    int sampleRate;
    std::size_t pieceFrames;
    std::array<ALuint, kStreamBuffers> buffers{};
    std::vector<ALuint> idle;
    bool loop = false;
    bool ended = false;
};

Mixer* Mixer::Current() {
    auto& mixer = Shared<Output>().mixer;
    if (!mixer && Application::Current().Settings().usesDevices) {
        mixer = On(std::make_unique<Device>(alcOpenDevice(nullptr)), {});
        if (!*mixer) Log::Warning("There is no sound device; playing silently");
        // The application may be paused already when the first sound opens the device, and no
        // change would then be announced.
        Shared<Output>().FollowPause();
    }
    return mixer ? mixer->get() : nullptr;
}

Mixer* Mixer::OpenLoopback(int sampleRate) {
    auto& mixer = Shared<Output>().mixer;
    // Stereo floats, two to a frame, are what `Render` lays out its memory for. The list is left
    // open here, since `On` adds its own pair and the closing 0.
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
    const std::shared_ptr<Mixer> mixer(new Mixer(std::move(device)));
    // The step holds the mixer weakly: it must not keep alive one that `OpenLoopback` has
    // replaced, and does nothing once that is gone.
    Application::Current().AddStep(EPhase::Presentation, [weak = std::weak_ptr(mixer)] {
        if (const auto live = weak.lock()) live->Feed();
    });
    return mixer;
}

Mixer::Mixer(std::unique_ptr<Device> device) : device(std::move(device)) {}

Mixer::~Mixer() {
    // Runs before the `device` member is destroyed, while there is still a context to delete the
    // buffers in.
    for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
}

std::unique_ptr<Mixer::Track> Mixer::NewTrack(const std::shared_ptr<AudioClip>& clip) {
    ALuint source = 0;
    // Clears any older error, such as the one left by a refused delete in `DropIdleMusic`, so that
    // the check below concerns the new source alone. A device that has no more sources gives null.
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return nullptr;

    if (clip->IsStreamed()) {
        try {
            return std::make_unique<Track>(shared_from_this(), source, std::make_unique<Stream>(*clip));
        } catch (const std::runtime_error& error) {
            Log::Error("{}: {}", clip->file, error.what());
            // No track exists yet to own the source, so it is deleted by hand.
            alDeleteSources(1, &source);
            return nullptr;
        }
    }
    alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
    return std::make_unique<Track>(shared_from_this(), source, nullptr);
}

unsigned Mixer::BufferOf(const std::shared_ptr<AudioClip>& clip) {
    // Makes room before a long clip is copied to the device, but not when that clip already has
    // its buffer.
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
        // Whether the name is still a buffer tells if the delete went through; an entry still in
        // use stays for a later try.
        return !alIsBuffer(entry.second);
    });
}

std::vector<float> Mixer::Render(std::size_t frames) {
    std::vector<float> samples(frames * 2);
    // 5000 frames are rendered as 2048, 2048 and 904. A slice is far shorter than the second that
    // a stream keeps queued, so streams don't run dry in between.
    for (std::size_t done = 0; done < frames; done += kRenderSlice) {
        Feed();
        const std::size_t slice = std::min(kRenderSlice, frames - done);
        alcRenderSamplesSOFT(device->handle, samples.data() + done * 2, static_cast<ALCsizei>(slice));
    }
    return samples;
}

void Mixer::Feed() {
    for (Track* track : streams) track->Feed();
}

Mixer::Track::Track(std::shared_ptr<Mixer> mixer, unsigned source, std::unique_ptr<Stream> stream)
    : mixer(std::move(mixer)), source(source), stream(std::move(stream)) {
    // The parameter of the same name has been moved from and is null, hence `this->`. The list
    // holds the track's address, which the destructor takes out again.
    if (this->stream) this->mixer->streams.push_back(this);
}

Mixer::Track::~Track() {
    alSourceStop(source);
    if (stream) {
        std::erase(mixer->streams, this);
        // Detaches the queued buffers from the stopped source; OpenAL would not delete them while
        // they are attached.
        alSourcei(source, AL_BUFFER, 0);
    }
    alDeleteSources(1, &source);
}

void Mixer::Track::Feed() {
    if (!started) return;
    stream->Feed(source);
    ALint state = 0;
    ALint queued = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
    // It ran dry, after a frame that took longer than the queue lasts.
    if (state == AL_STOPPED && queued > 0) alSourcePlay(source);
}

void Mixer::Track::SetVolume(float volume) const {
    alSourcef(source, AL_GAIN, volume);
}

void Mixer::Track::SetPitch(float pitch) const {
    alSourcef(source, AL_PITCH, pitch);
}

void Mixer::Track::SetLoop(bool loop) {
    // A held clip is looped by the source. For a stream that would repeat the queued pieces, so
    // its reader goes back to the start instead.
    if (!stream) return alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    stream->loop = loop;
    // Lets the next `Feed` read on if the file's end had been reached while pieces were still
    // playing.
    if (loop) stream->ended = false;
}

void Mixer::Track::Start() {
    started = true;
    // Filled before playing, since a source with an empty queue would stop at once.
    if (stream) stream->Feed(source);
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
