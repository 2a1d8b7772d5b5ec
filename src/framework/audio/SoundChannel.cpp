/*
 * Loads a clip, then plays it on one persistent source at the stored volume. `Play` cancels the
 * load before it, so an overtaken request does not touch the source. The preference key is kept as
 * a view, so its text must outlive the channel.
 */
#include "framework/audio/SoundChannel.h"

#include "framework/audio/SoundNodes.h"
#include "framework/services/GamePrefs.h"

SoundChannel::SoundChannel(const std::string& nodeName, std::string_view volumeKey)
    : targetVolume(GamePrefs::GetFloat(volumeKey, Orbisvale::kDefaultVolume)),
      audioSource(SoundNodes::FindOrCreateSource(nodeName, targetVolume)),
      volumeKey(volumeKey) {}

Engine::Task<bool> SoundChannel::Play(std::string address) {
    if (!SoundNodes::Check(audioSource)) co_return false;

    CancelLoad();
    const Engine::CancellationToken token = loading.Token();
    const auto clip = co_await SoundNodes::LoadClip(std::move(address));
    // The load was not given the token and runs to its end; its clip is dropped here.
    if (token.IsCancelled()) co_return false;

    audioSource->SetClip(clip);
    audioSource->SetVolume(targetVolume);
    audioSource->Play();
    co_return true;
}

void SoundChannel::StoreVolume(float volume) {
    if (!SoundNodes::Check(audioSource)) return;
    GamePrefs::SetFloat(volumeKey, volume);
    GamePrefs::Save();
    targetVolume = volume;
    audioSource->SetVolume(volume);
}
