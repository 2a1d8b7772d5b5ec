/// Cyclone: a whirlwind glides from the weapon to the first enemy ahead, and pulses there long after the ultimate has
/// ended.
#pragma once

#include "skills/skills/WeaponSkill.h"

namespace Orbisvale::Projectile {
class BaseProjectile;
class RotateInPlaceProjectile;
}  // namespace Orbisvale::Projectile

namespace Orbisvale::Skill {

class WU03 : public WeaponSkill {
public:
    static void Describe(Engine::Fields<WU03>& fields);

    void Initialize(Engine::Ref<BaseCharacter> owner, SkillRow model, std::string code, int skillLevel,
                    float inputLastActivateTime) override;
    /// Done once the zone is on its way.
    Engine::Task<bool> Activated() override;
    void OnHitHandler(Projectile::BaseProjectile& zone, Engine::Node* hit, Engine::Vector3 position);

private:
    Engine::Task<bool> LaunchZone(Engine::Vector3 destination);

    Engine::Ref<Projectile::RotateInPlaceProjectile> skillProjectileTemplate;
    Engine::Ref<BaseCharacter> mainTarget;
};

}  // namespace Orbisvale::Skill
