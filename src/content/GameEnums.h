/// The enums that content, battle, skills and screens share. `Engine::EnumName` gives a value's name.
#pragma once

#include "backend/records/PickupType.h"

namespace Orbisvale {

/// These numbers are not the backend's element ids: see `CMSDataUtils::ConvertElement`.
enum class EElement {
    Arcane = 0,
    Light = 1,
    Earth = 2,
    Fire = 3,
    Ice = 4,
    Wind = 5,
    Water = 6,
    Plant = 7,
    Thunder = 8,
    Dark = 9,
};

enum class ECharacterStats {
    Vit = 0,
    Str = 1,
    Int = 2,
    AtkSpd = 3,
    MoveSpd = 4,
    CritRate = 5,
    CritFact = 6,
    PhysDef = 7,
    MagDef = 8,
    EvaRate = 9,
    CollectionRange = 10,
    SkillHaste = 11,
    UltiHaste = 12,
    ElementalResist = 13,
    AttackRange = 14,
    ActivateSkill = 15,
};

enum class EDamageType { Physic = 0, Magic = 1, Both = 2 };

/// Content gives only the first two.
enum class EAttackType { AOE = 0, Single = 1, Piercing = 2, Bouncing = 3 };

enum class ESkillCategory { Combat = 0, Talent = 1, Enhance = 2, Utility = 3, Weapon = 4, Enemy = 5, Synergy = 6 };

enum class ESkillType { Active = 0, AutoCast = 1, Passive = 2 };

enum class EGameMode { Mission = 0, Endless = 1 };

enum class EAutoBehaviorTriggerType { Probability = 0, Timer = 1 };

enum class EAnimationState { Idle = 0, Move = 1, Skill = 2, Damaged = 3, Death = 4, Attack = 5, Custom = 6 };

enum class ELevelUpUtilityOptions { Heal = 0, Stats = 1 };

enum class ETargetMode { Nearest = 0, Boss = 1, Building = 2 };

}  // namespace Orbisvale
