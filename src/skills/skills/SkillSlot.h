/// A place in which the hero holds a skill.
#pragma once

#include "content/GameEnums.h"
#include "engine/core/Object.h"

namespace Orbisvale {
class BaseSkill;
}

namespace Orbisvale::Skill {

struct SkillSlot {
    bool isUnlocked = true;
    Engine::Ref<BaseSkill> skill = {};
    /// The kind of new skill that may take it.
    ESkillCategory skillCategory = ESkillCategory::Enhance;
};

}  // namespace Orbisvale::Skill
