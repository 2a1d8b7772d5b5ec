/// An enemy's volley: a fan of pooled shots around the line to the hero, which pass through other enemies.
#pragma once

#include "battle/weapons/EnemyAttack.h"

namespace Orbisvale {

namespace Projectile {
class BaseProjectile;
}

class RangeAttack : public EnemyAttack {
public:
    static void Describe(Engine::Fields<RangeAttack>& fields);

    void Initialize(BaseCharacter* ownerCharacter) override;
    void ExecuteAttackLogic() override;

private:
    Engine::Task<> FireVolley(Engine::Vector3 origin, Engine::Quaternion aim);
    void Launch(const Engine::Ref<Projectile::BaseProjectile>& shot);
    void OnProjectileHit(Engine::Node* hitObj) const;

    Engine::Ref<Projectile::BaseProjectile> projectileTemplate;
    int projectileCount = 1;
    float projectileSpeed = 2;
};

}  // namespace Orbisvale
