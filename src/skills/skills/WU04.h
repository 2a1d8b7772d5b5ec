/// Eclipse: the weapon circles the hero three times, striking all within range each time. The weapon's own skill clip
/// sets the pace, and must have three skill-hit events, or the ultimate never ends.
#pragma once

#include "skills/skills/WeaponSkill.h"

namespace Orbisvale::Skill {

class WU04 : public WeaponSkill {
public:
    void Initialize(Engine::Ref<BaseCharacter> owner, SkillRow model, std::string code, int skillLevel,
                    float inputLastActivateTime) override;
    Engine::Task<bool> Activated() override;
    void DealDamage() override;

    /// One spin.
    void UpdateSpinSword();

private:
    int currentLoopCount = 0;
};

}  // namespace Orbisvale::Skill
