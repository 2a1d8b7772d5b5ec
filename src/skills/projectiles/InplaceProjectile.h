/// A patch of ground that strikes a character when it steps in, and twice a second while it stays.
#pragma once

#include <vector>

#include "engine/core/OrderedMap.h"
#include "skills/projectiles/BaseProjectile.h"

namespace Orbisvale::Common {
class DecalMaterialAnimator;
}

namespace Orbisvale::Projectile {

class InplaceProjectile : public BaseProjectile {
public:
    static void Describe(Engine::Fields<InplaceProjectile>& fields);

    /// Its life comes from `SetLifeTime`.
    void Initialize(Engine::Ref<BaseCharacter> firer, HitCallback onHit, float speed, int hits) override;
    /// Stops striking now, and returns to the pool when its "Hide" animation has ended.
    void DisableObject() override;

    void OnContactExit(Engine::Collider& other) override;

protected:
    void UpdateProjectile() override;
    bool OnContactHandler(Engine::Collider& other) override;

private:
    /// The character on that collider, unless it is the owner or the zone is not striking.
    Engine::Ref<BaseCharacter> VisitorOf(const Engine::Collider& collider) const;
    void ForgetTheGone();

    /// Optional; with the animations "Show" and "Hide".
    Engine::Ref<Common::DecalMaterialAnimator> decalAnimator;
    /// When each character last took a timed hit. Leaving does not erase it, so stepping back in can hurt twice.
    Engine::OrderedMap<Engine::Ref<BaseCharacter>, float> dealDamageTimeDict;
    std::vector<Engine::Ref<BaseCharacter>> collideCharacters;
    std::vector<Engine::Ref<BaseCharacter>> collideExitCharacter;
};

}  // namespace Orbisvale::Projectile
