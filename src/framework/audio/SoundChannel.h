/// What music and voice have in common: one persistent source that plays one clip at a time, at a stored volume.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "framework/audio/SoundKeys.h"
#include "framework/services/IService.h"

namespace Engine {
class AudioSource;
}

class SoundChannel : public Tovrin::IService {
protected:
    SoundChannel(const std::string& nodeName, std::string_view volumeKey);

    /// Replaces what is playing once the clip has loaded. False when a later request, or `CancelLoad`, overtook it.
    Engine::Task<bool> Play(std::string address);
    void CancelLoad() { loading.Cancel(); }
    void StoreVolume(float volume);

    float targetVolume;
    Engine::Ref<Engine::AudioSource> audioSource;

private:
    std::string_view volumeKey;
    Engine::CancellationSource loading;
};
