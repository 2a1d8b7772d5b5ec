/// The names of sounds. A value's name is its file's, so none may be renamed alone.
#pragma once

#include <string_view>

namespace Orbisvale {

/// Under "Sounds/". The boss and hero skills and the footsteps are stems, completed by a code or a number.
enum class ESoundFx {
    None = 0,
    sfx_Win = 1,
    sfx_Lose = 2,
    sfx_Click = 3,
    sfx_Drop = 4,
    sfx_HeroAttack = 5,
    sfx_HeroGotHit = 6,
    sfx_FireBossSkill = 7,
    sfx_IceBossSkill = 8,
    sfx_ShowCards = 9,
    sfx_OpenBox = 10,
    sfx_Positive = 11,
    sfx_Negative = 12,
    sfx_LevelUp = 13,
    sfx_Footsteps = 14,
    sfx_HeroSkill = 15,
    sfx_Debuff_Ice = 16,
    sfx_Debuff_Fire = 17,
};

/// After "Sounds/sfx_".
enum class EButtonSoundType { Click = 0, Positive = 1, Negative = 2 };

/// Under "Sounds/".
enum class EBGM { None = 0, bgm_Home = 1, bgm_PlayMode = 2, bgm_BossBattle = 3 };

/// The preferences that hold the volumes.
inline constexpr std::string_view kSfxVolumeKey = "SFXVolume";
inline constexpr std::string_view kBgmVolumeKey = "BGMVolume";
inline constexpr std::string_view kVoiceVolumeKey = "VoiceVolume";
inline constexpr float kDefaultVolume = 0.5f;

}  // namespace Orbisvale
