/// A skill that changes one of its owner's modifiers for as long as it is held. The code decides which.
///
/// The owner's `skillAffectDict` records what each code has added, so that a code counts once however many skills
/// carry it, and so that exactly that amount is taken away again.
#pragma once

#include "skills/skills/BaseSkill.h"

namespace Orbisvale::Skill {

class PassiveSkill : public BaseSkill {
public:
    /// Applies it at once. An upgrade replaces the old level's amount.
    void Initialize(Engine::Ref<BaseCharacter> owner, SkillRow model, std::string code, int skillLevel,
                    float inputLastActivateTime) override;
    /// Leaves it applying for good. False for a code that does nothing.
    Engine::Task<bool> Activated() override;
    /// Unlike other skills it keeps its owner and its row.
    void OnSkillEnd() override { Withdraw(); }

    /// Slows an attacker's attacks, once and for the rest of its life.
    void OnOtherCharAttacked_Handler(BaseCharacter* attacker);

private:
    bool Apply();
    void Withdraw();
};

}  // namespace Orbisvale::Skill
