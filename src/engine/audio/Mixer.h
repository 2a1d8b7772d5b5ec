/// The way out to the speakers. The run has at most one mixer; without it everything plays silently, as it
/// does while the application is paused.
#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine {

struct AudioClip;

class Mixer : public std::enable_shared_from_this<Mixer> {
public:
    struct Stream;

    /// One clip being mixed. Dropping the track silences it.
    class Track {
    public:
        /// `stream` feeds a clip that is read from its file as it plays.
        Track(std::shared_ptr<Mixer> mixer, unsigned source, std::unique_ptr<Stream> stream);
        Track(const Track&) = delete;
        ~Track();

        void SetVolume(float volume) const;
        void SetPitch(float pitch) const;
        void SetLoop(bool loop);
        void Start();
        void SetPaused(bool paused) const;

    private:
        friend class Mixer;

        /// Refills what has been played of a stream, and starts it again if it ran dry.
        void Feed();

        std::shared_ptr<Mixer> mixer;
        unsigned source;
        std::unique_ptr<Stream> stream;
        bool started = false;
    };

    /// Opens the system's device on first use. Null when there is none, or the run uses no devices.
    static Mixer* Current();
    /// Mixes into memory instead, for `Render` to read. Call it before anything plays; null if it is not supported.
    static Mixer* OpenLoopback(int sampleRate);

    Mixer(const Mixer&) = delete;
    ~Mixer();

    /// Not started yet. Null when the device has no room for another.
    std::unique_ptr<Track> NewTrack(const std::shared_ptr<AudioClip>& clip);
    /// The loopback's next frames, left and right interleaved.
    std::vector<float> Render(std::size_t frames);
    /// Keeps the streams fed; every frame.
    void Feed();

private:
    struct Device;

    explicit Mixer(std::unique_ptr<Device> device);
    static std::shared_ptr<Mixer> On(std::unique_ptr<Device> device, std::vector<int> attributes);
    unsigned BufferOf(const std::shared_ptr<AudioClip>& clip);
    void DropIdleMusic();

    std::unique_ptr<Device> device;
    std::unordered_map<std::shared_ptr<AudioClip>, unsigned> buffers;
    std::vector<Track*> streams;
};

}  // namespace Engine
