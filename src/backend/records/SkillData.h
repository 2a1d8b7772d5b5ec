/// One skill at one level. The battle settings list them all, and each enemy lists its own.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Fwd.h"

namespace Orbisvale::API::CMS {

struct SkillData {
    int id = 0;
    /// "CODE.LEVEL".
    std::string skillCode;
    std::string name;
    std::string description;
    std::string skillType;
    float range = 0;
    int hitCountMax = 0;
    float value = 0;
    float cooldown = 0;
    /// A flat JSON object inside a text.
    std::optional<std::string> effect;
    std::string skillCategory;
    std::string skillCastType;
    std::string targetBehavior;
    /// A backend element id.
    int skillElement = 0;
    float value2 = 0;
    float cooldown2 = 0;
    std::string damageType;

    static void Describe(Engine::Fields<SkillData>& fields);
};

}  // namespace Orbisvale::API::CMS
