/// One run through a clip. It keeps its own place by the engine's real time, so that whether it is playing never
/// depends on a sound device.
#pragma once

#include <memory>

#include "engine/audio/Mixer.h"

namespace Engine {

class Playback {
public:
    Playback(const std::shared_ptr<AudioClip>& clip, float volume, float pitch, bool loop);

    bool IsPlaying() const { return !paused && !HasEnded(); }
    bool HasEnded() const { return !loop && Position() >= length; }

    void SetVolume(float volume);
    void SetPitch(float value);
    void SetLoop(bool value);
    void SetPaused(bool value);

private:
    double Position() const;
    /// Notes the place reached, before anything that changes the pace.
    void Mark();

    std::unique_ptr<Mixer::Track> track;
    double length;
    double markedPosition = 0;
    double markedAt;
    float pitch;
    bool loop;
    bool paused = false;
};

}  // namespace Engine
