/// Small fixed tables that several parts of the battle read.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "content/GameEnums.h"

namespace Orbisvale {

struct ConstCharacterData {
    /// What a level-up's stat cards are drawn from.
    static constexpr std::array statsLevelupOptions{
        ECharacterStats::Vit,
        ECharacterStats::Str,
        ECharacterStats::Int,
        ECharacterStats::AtkSpd,
        ECharacterStats::MoveSpd,
        ECharacterStats::CritRate,
        ECharacterStats::CritFact,
        ECharacterStats::PhysDef,
        ECharacterStats::MagDef,
        ECharacterStats::EvaRate,
        ECharacterStats::CollectionRange,
        ECharacterStats::SkillHaste,
        ECharacterStats::UltiHaste,
    };
};

struct ConstantBattle {
    /// The yaw of each shot of a fan, in degrees.
    static constexpr std::array<float, 11> angleOffsetsBy10{0, -10, 10, -20, 20, -30, 30, -40, 40, -50, 50};
};

struct SkillStatHeaders {
    /// What a card calls a key of a skill's effect; nothing for a key that cards do not show.
    static constexpr std::optional<std::string_view> GetStatHeader(std::string_view key) {
        if (key == "scale") return "Effect Size";
        if (key == "projectile_count") return "Projectile Count";
        if (key == "blast_range") return "Blast Range";
        if (key == "projectile_speed") return "Projectile Speed";
        if (key == "elemental_effect_chance") return "Elemental Effect Chance";
        return std::nullopt;
    }
};

}  // namespace Orbisvale
