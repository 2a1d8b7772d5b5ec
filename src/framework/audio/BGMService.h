/// The background music: one looping track at a time. `BGMService::PlayTrack(EBGM::bgm_Home).Forget()`.
#pragma once

#include "framework/audio/SoundChannel.h"

class BGMService : public SoundChannel {
public:
    BGMService();

    static Engine::Task<> PlayTrack(Orbisvale::EBGM track);
    /// By its whole address.
    static Engine::Task<> PlayTrack(std::string track);

    Engine::Task<> PlayBGMTrack(Orbisvale::EBGM track);
    Engine::Task<> PlayBGMTrack(std::string track);
    void SetBGMVolume(float volume) { StoreVolume(volume); }
    /// Fades out, in real time, and then pauses. The next track starts at full volume.
    void Pause();

private:
    Engine::Task<> StartTrack(std::string address);
    Engine::Task<> FadeVolume(float toVolume, float duration, bool pauseAfterFade);

    Engine::Routine fade;
};
