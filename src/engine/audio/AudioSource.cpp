/*
 * Plays one main clip and any number of one-shots over it, each as a `Playback` that the source
 * owns. Changes of volume and pitch are stored for sounds to come and passed on to those already
 * playing. Dropping a `Playback` is how a sound is stopped, be it by `Stop`, a new clip or
 * disabling.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Registration.h"

ENGINE_COMPONENT(Engine::AudioSource);

namespace Engine {

void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields.Add("clip", &AudioSource::clip)
        .Add("volume", &AudioSource::volume)
        .Add("pitch", &AudioSource::pitch)
        .Add("loop", &AudioSource::loop)
        .Add("playWhenEnabled", &AudioSource::playWhenEnabled);
}

template <class Action>
void AudioSource::ForEachPlayback(Action action) {
    if (playback) action(*playback);
    for (Playback& shot : oneShots) action(shot);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> value) {
    playback.reset();
    clip = std::move(value);
}

void AudioSource::SetVolume(float value) {
    volume = Clamp01(value);
    ForEachPlayback([&](Playback& each) { each.SetVolume(volume); });
}

void AudioSource::SetPitch(float value) {
    // Negative values become 0; there is no upper limit.
    pitch = std::max(0.0f, value);
    ForEachPlayback([&](Playback& each) { each.SetPitch(pitch); });
}

void AudioSource::SetLoop(bool value) {
    loop = value;
    // One-shots are left out: they play once, whatever the source's setting.
    if (playback) playback->SetLoop(value);
}

void AudioSource::Play() {
    // `emplace` drops the playback that was there, so a second call starts the clip over instead
    // of doubling it.
    if (clip && IsAtWork()) playback.emplace(clip, volume, pitch, loop);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& shot) {
    // One-shots that have ended stay in the list until the next call here or `Stop`.
    std::erase_if(oneShots, [](const Playback& each) { return each.HasEnded(); });
    if (shot && IsAtWork()) oneShots.emplace_back(shot, volume, pitch, /*loop=*/false);
}

void AudioSource::Stop() {
    playback.reset();
    oneShots.clear();
}

void AudioSource::Pause() {
    ForEachPlayback([](Playback& each) { each.SetPaused(true); });
}

void AudioSource::Resume() {
    ForEachPlayback([](Playback& each) { each.SetPaused(false); });
}

bool AudioSource::IsPlaying() const {
    return (playback && playback->IsPlaying()) || std::ranges::any_of(oneShots, &Playback::IsPlaying);
}

void AudioSource::OnEnabled() {
    if (playWhenEnabled) Play();
}

}  // namespace Engine
