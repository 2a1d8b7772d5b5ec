/// A floating weapon that stays beside the hero and, on its clip's hit event, fires a fan of shots from its muzzle.
#pragma once

#include "battle/weapons/HoverWeapon.h"

namespace Orbisvale {
class ObjectPoolerService;
namespace Projectile {
class BaseProjectile;
}
}  // namespace Orbisvale

namespace Orbisvale::Weapon {

class HoverRangeWeapon : public HoverWeapon {
public:
    static void Describe(Engine::Fields<HoverRangeWeapon>& fields);

    void ExecuteAttackLogic() override { FireFan().Forget(); }
    void OnStart() override { AddShotPool().Forget(); }

private:
    const std::string& PoolName() const;
    Engine::Task<> AddShotPool();
    Engine::Task<> FireFan();
    void Launch(Projectile::BaseProjectile& shot);
    void OnHitHandler(Engine::Node* hitObject) const;

    /// The muzzle.
    Engine::Ref<Engine::Node> trSpawnProjectile;
    Engine::Ref<Projectile::BaseProjectile> projectileTemplate;
    Engine::Ref<ObjectPoolerService> objectPoolerService;
};

}  // namespace Orbisvale::Weapon
