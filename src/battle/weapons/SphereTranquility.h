/// A sphere that flies to a target and then leaps from enemy to enemy. It strikes when it arrives, and its clip is
/// only for show.
#pragma once

#include "battle/weapons/FlyingWeapon.h"

namespace Orbisvale::Weapon {

class SphereTranquility : public FlyingWeapon {
public:
    static void Describe(Engine::Fields<SphereTranquility>& fields);
    SphereTranquility() : FlyingWeapon(0.5f, 0.5f) {}

    bool Attack() override;

private:
    /// Chases `target` to a point beside it and `drop` lower, and strikes there.
    void LeapTo(Engine::Ref<BaseCharacter> target, float seconds, float drop);
    void Approach(float progress, float drop);
    Engine::Task<> ChainAttack();
    /// Anyone near but the one just struck, so two enemies take turns.
    Engine::Ref<BaseCharacter> FindNextTarget();

    /// Strikes in one attack, the first included.
    int maxChainHitCount = 4;
    int currentChainHitCount = 0;
    Engine::Ref<BaseCharacter> currentTarget;
};

}  // namespace Orbisvale::Weapon
