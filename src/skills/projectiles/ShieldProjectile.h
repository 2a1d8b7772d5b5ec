/// A shield that rides on an anchor and reports whatever touches it. The firer decides what counts as a hit.
#pragma once

#include "skills/projectiles/BaseProjectile.h"

namespace Orbisvale::Projectile {

class ShieldProjectile : public BaseProjectile {
public:
    using BaseProjectile::Initialize;
    /// The anchor decides the orbit, not `orbitRadius`.
    void Initialize(Engine::Ref<BaseCharacter> firer, HitCallback onHit, float speed, float orbitRadius, float hp);
    void SetShieldAnchor(Engine::Ref<Engine::Node> anchor) { shieldAnchor = std::move(anchor); }

    float ShieldHP() const { return shieldHP; }
    /// Spends a hit point. The last one ends the shield; after any other it touches nothing for a second.
    void OnShieldHit();

    void OnContactEnter(Engine::Collider& other) override;

protected:
    void UpdateProjectile() override;

private:
    Engine::Task<> Recover();

    float shieldHP = 0;
    Engine::Ref<Engine::Node> shieldAnchor;
};

}  // namespace Orbisvale::Projectile
