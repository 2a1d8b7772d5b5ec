#include "engine/audio/Playback.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"

namespace Engine {

Playback::Playback(const std::shared_ptr<AudioClip>& clip, float volume, float pitch, bool loop)
    : length(clip->Seconds()), markedAt(Time::RealNow()), pitch(pitch), loop(loop) {
    if (Mixer* mixer = Mixer::Current()) track = mixer->NewTrack(clip);
    if (!track) return;
    track->SetVolume(volume);
    track->SetPitch(pitch);
    track->SetLoop(loop);
    track->Start();
}

void Playback::SetVolume(float volume) {
    if (track) track->SetVolume(volume);
}

void Playback::SetPitch(float value) {
    Mark();
    pitch = value;
    if (track) track->SetPitch(value);
}

void Playback::SetLoop(bool value) {
    if (HasEnded()) return;
    Mark();
    loop = value;
    if (track) track->SetLoop(value);
}

void Playback::SetPaused(bool value) {
    Mark();
    paused = value;
    if (track) track->SetPaused(value);
}

double Playback::Position() const {
    return paused ? markedPosition : markedPosition + (Time::RealNow() - markedAt) * pitch;
}

void Playback::Mark() {
    markedPosition = loop ? std::fmod(Position(), length) : Position();
    markedAt = Time::RealNow();
}

}  // namespace Engine
