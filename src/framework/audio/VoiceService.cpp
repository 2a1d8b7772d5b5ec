/*
 * Builds the addresses of narrator and character lines and plays them on the channel's single
 * source.
 */
#include "framework/audio/VoiceService.h"

#include "engine/core/Random.h"
#include "framework/audio/SoundNodes.h"

namespace {

constexpr int kTakesPerLine = 2;

int DrawTake() {
    // The upper end is left out, so this gives 1 or 2, as in "Voice/UI/Narrator2".
    return Engine::Random::Range(1, kTakesPerLine + 1);
}

}  // namespace

VoiceService::VoiceService() : SoundChannel("Voice", Orbisvale::kVoiceVolumeKey) {}

void VoiceService::PlayNarratorVoice() {
    PlayVoiceTrack(fmt::format("Voice/UI/Narrator{}", DrawTake()));
}

void VoiceService::PlayCharacterDieVoice(std::string_view characterCode) {
    PlayVoiceTrack(fmt::format("Voice/Battle/{}_Die", characterCode));
}

void VoiceService::PlayCharacterTalkVoice(std::string_view characterCode) {
    PlayVoiceTrack(fmt::format("Voice/Battle/{}_Talk{}", characterCode, DrawTake()));
}

void VoiceService::Stop() {
    // Without this, a line that is still loading would start after the stop.
    CancelLoad();
    if (SoundNodes::Check(audioSource)) audioSource->Stop();
}
