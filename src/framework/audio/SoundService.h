/// Sound effects, button clicks and footsteps. The static operations play a sound from anywhere and never fail their
/// caller. A source's node is named after the clip it plays, which is how effects are found again.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "framework/audio/SoundKeys.h"
#include "framework/services/IService.h"

namespace Engine {
struct AudioClip;
class AudioSource;
}  // namespace Engine

class SoundService : public Tovrin::IService {
public:
    static constexpr std::string_view SFX_VOLUME_KEY = Orbisvale::kSfxVolumeKey;
    static constexpr float FOOTSTEP_MIN_PITCH = 0.95f;
    static constexpr float FOOTSTEP_MAX_PITCH = 1.25f;
    /// Clips of one stage, "Sounds/sfx_Footsteps_<map code>_1" and on.
    static constexpr int FOOTSTEP_COUNT_PER_MAP = 4;

    SoundService();

    /// A drop or a debuff is not started while the same one is playing.
    static void PlaySoundEffect(Orbisvale::ESoundFx soundFx, bool isLoop = false);
    /// `soundPath` lies under "Sounds/".
    static void PlaySoundEffect(std::string_view soundPath, bool isLoop = false);
    static void PlayButtonSound(Orbisvale::EButtonSoundType buttonSoundType, bool isLoop = false);
    /// Stops every playing effect whose address contains the text.
    static void StopSoundEffect(std::string_view soundPath);
    /// A source that goes with `parent`, and plays again whenever that is activated; nothing if it already has one.
    /// Neither the volume setting nor `Pause` reaches it afterwards.
    static void CreateAudioSourceAndPlay(std::string_view soundPath, bool isLoop,
                                         const Engine::Ref<Engine::Node>& parent);
    static void PlayFootStepSound();

    /// A stem's variant: `PathOf(ESoundFx::sfx_HeroSkill, "CBT-01")` is "sfx_HeroSkill_CBT-01".
    static std::string PathOf(Orbisvale::ESoundFx stem, std::string_view variant);

    /// Applies and stores it.
    void SetVolume(float volume);
    bool CheckIsPlaying(Orbisvale::ESoundFx soundFx) const;
    /// By its whole address.
    Engine::Task<> PlaySound(std::string soundPath, bool isLoop);
    /// Every effect but the footsteps.
    void Pause();
    void UnPause();

    Engine::Task<> LoadFootstepSounds(std::string mapCode);
    /// Each of the stage's clips comes once in a round, in random order.
    void PlayFootStep();

private:
    void FindSoundObject();
    Engine::Ref<Engine::AudioSource> AddEffectSource();
    Engine::Ref<Engine::AudioSource> GetOrCreateAudioSource();
    std::vector<Engine::Ref<Engine::AudioSource>> PlayingSources(std::string_view soundPath = {}) const;
    void ReinitAvailableFootstepIndexes();

    std::vector<Engine::Ref<Engine::AudioSource>> audioSources;
    Engine::Ref<Engine::AudioSource> footStepAudioSource;
    float targetVolume;
    Engine::Ref<Engine::Node> soundFXRoot;
    std::vector<std::shared_ptr<Engine::AudioClip>> footsteps;
    std::vector<int> availableFootstepIndexes;
    std::vector<Engine::Ref<Engine::AudioSource>> pausedAudioSources;
    /// Its own, so that walking about does not change the battle's rolls.
    Engine::RandomStream footstepRandom;
};
