/// Sunwheel: the blade is thrown along the aim, as far as the skill's range or the first wall. It strikes each enemy
/// that it passes once, and drags them along.
#pragma once

#include <vector>

#include "skills/skills/WeaponSkill.h"

namespace Orbisvale::Skill {

class WU01 : public WeaponSkill {
public:
    /// Done at the end of the outward flight; the ultimate ends when the blade is back.
    Engine::Task<bool> Activated() override;
    /// Strikes those that the blade has just caught.
    void DealDamage() override;

private:
    void WindUp();
    Engine::Vector3 FindDestination();
    void Throw(Engine::Vector3 destination);
    void CatchEnemies();
    void DragCaught(Engine::Vector3 movement);

    /// The seconds that each way takes.
    float timeFlySpeed = 0;
    float timeFlyBackSpeed = 0;
    std::vector<Engine::Ref<BaseCharacter>> currentAffectChars;
    std::vector<Engine::Ref<BaseCharacter>> newlyAffectChars;
};

}  // namespace Orbisvale::Skill
