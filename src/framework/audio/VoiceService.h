/// The narrator's and the characters' lines. A new line cuts the one before.
#pragma once

#include "framework/audio/SoundChannel.h"

class VoiceService : public SoundChannel {
public:
    VoiceService();

    void PlayNarratorVoice();
    void PlayCharacterDieVoice(std::string_view characterCode);
    void PlayCharacterTalkVoice(std::string_view characterCode);
    void SetVoiceVolume(float volume) { StoreVolume(volume); }
    void Stop();

private:
    void PlayVoiceTrack(std::string voicePath) { Play(std::move(voicePath)).Forget(); }
};
