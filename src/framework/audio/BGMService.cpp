/*
 * Plays looping background tracks by enum value or address and fades the music out before pausing
 * it. The static calls forward to the registered service, and both kinds of track end in the same
 * start routine, which stops a running fade once playback has begun.
 */
#include "framework/audio/BGMService.h"

#include "engine/core/Enum.h"
#include "framework/audio/SoundNodes.h"
#include "framework/services/ServiceLocator.h"

using namespace Engine;
using Orbisvale::EBGM;

namespace {

constexpr float kFadeOutSeconds = 0.5f;

}  // namespace

BGMService::BGMService() : SoundChannel("BGM", Orbisvale::kBgmVolumeKey) {
    if (audioSource) audioSource->SetLoop(true);
}

Task<> BGMService::PlayTrack(EBGM track) {
    return Tovrin::ServiceLocator::GetPlainService<BGMService>().PlayBGMTrack(track);
}

Task<> BGMService::PlayTrack(std::string track) {
    return Tovrin::ServiceLocator::GetPlainService<BGMService>().PlayBGMTrack(std::move(track));
}

Task<> BGMService::PlayBGMTrack(EBGM track) {
    Log::Info("Playing BGM track: {}", EnumName(track));
    // Enum tracks live under this folder; a track given as a string is used as it stands.
    return StartTrack("Sounds/" + EnumName(track));
}

Task<> BGMService::PlayBGMTrack(std::string track) {
    Log::Info("Playing BGM track: {}", track);
    return StartTrack(std::move(track));
}

Task<> BGMService::StartTrack(std::string address) {
    // A fade that went on would silence the new track.
    if (co_await Play(std::move(address))) fade.Stop();
}

void BGMService::Pause() {
    // A second call during a fade is ignored, as it would start the half second over from the
    // volume reached so far.
    if (!SoundNodes::Check(audioSource) || !audioSource->IsPlaying() || fade.IsRunning()) return;
    fade = Routine(FadeVolume(0, kFadeOutSeconds, /*pauseAfterFade=*/true));
}

// The audio source must exist, which the caller has checked.
Task<> BGMService::FadeVolume(float toVolume, float duration, bool pauseAfterFade) {
    const float from = audioSource->Volume();
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::RealDelta();
        audioSource->SetVolume(Lerp(from, toVolume, elapsed / duration));
        co_await Wait::NextFrame();
    }
    // The last step may overshoot the duration, so the target is set exactly before playback
    // pauses.
    audioSource->SetVolume(toVolume);
    pauseAfterFade ? audioSource->Pause() : audioSource->Resume();
}
