/// Plays sound, the same from wherever its node is. It runs on real time, so pausing the game does not pause it.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/Playback.h"
#include "engine/scene/Component.h"

namespace Engine {

class AudioSource : public Component {
public:
    static void Describe(Fields<AudioSource>& fields);

    const std::shared_ptr<AudioClip>& Clip() const { return clip; }
    /// Stops the clip that was playing.
    void SetClip(std::shared_ptr<AudioClip> value);
    float Volume() const { return volume; }
    /// Held within 0..1.
    void SetVolume(float value);
    float Pitch() const { return pitch; }
    /// 2 is twice as fast and an octave higher.
    void SetPitch(float value);
    bool Loops() const { return loop; }
    void SetLoop(bool value);

    /// Starts the clip from its beginning. Nothing plays without a clip, or while the source is switched off.
    void Play();
    /// Plays over whatever is playing, once.
    void PlayOneShot(const std::shared_ptr<AudioClip>& shot);
    // These three also reach the one-shots.
    void Stop();
    void Pause();
    void Resume();
    /// Paused is not playing.
    bool IsPlaying() const;

    void OnEnabled() override;
    void OnDisabled() override { Stop(); }

    bool playWhenEnabled = true;

private:
    template <class Action>
    void ForEachPlayback(Action action);

    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    std::optional<Playback> playback;
    std::vector<Playback> oneShots;
};

}  // namespace Engine
