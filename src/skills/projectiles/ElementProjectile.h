/// A straight shot whose body is a particle effect, and which sets off effects of its own at every hit.
#pragma once

#include "skills/projectiles/BaseProjectile.h"

namespace Engine {
class ParticleEffect;
class Trail;
}  // namespace Engine

namespace Orbisvale::Projectile {

class ElementProjectile : public BaseProjectile {
public:
    static void Describe(Engine::Fields<ElementProjectile>& fields);

    void Initialize(Engine::Ref<BaseCharacter> firer, HitCallback onHit, float speed, int hits) override;
    /// Also turns the effects' start colours white, so a template colours their layers instead.
    void DisableObject() override;

protected:
    bool OnContactHandler(Engine::Collider& other) override;

private:
    Engine::Task<> PlayOnHitEffects();
    void ClearTrails();

    /// On a child. It vanishes with the last hit.
    Engine::Ref<Engine::ParticleEffect> projectileEffect;
    std::vector<Engine::Ref<Engine::Trail>> projectileTrails;
    /// Templates.
    std::vector<Engine::Ref<Engine::ParticleEffect>> onHitEffects;
};

}  // namespace Orbisvale::Projectile
