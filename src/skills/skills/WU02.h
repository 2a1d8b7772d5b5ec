/// Breaker: the blade dives on the first enemy ahead, or on the ground there, and bursts.
#pragma once

#include "skills/skills/WeaponSkill.h"

namespace Orbisvale::Skill {

class WU02 : public WeaponSkill {
public:
    Engine::Task<bool> Activated() override;
    /// The first value for the target, and the second for all around it. Only those are counted.
    void DealDamage() override;

private:
    void ThrustAtTarget();
    void ThrustAhead();
    static void PlayBurstSounds();
    void Burst(Engine::Vector3 position);

    Engine::Ref<BaseCharacter> mainTarget;
    /// The centre of a burst that has no living target.
    Engine::Vector3 destinationPosition{0};
};

}  // namespace Orbisvale::Skill
