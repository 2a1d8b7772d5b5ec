/// An enemy's blows at close quarters: at the hero if it is in range, by contact after a charge, or all around.
#pragma once

#include "battle/weapons/EnemyAttack.h"

namespace Orbisvale {

class MeleeAttack : public EnemyAttack {
public:
    static void Describe(Engine::Fields<MeleeAttack>& fields);

    void ExecuteAttackLogic() override;

private:
    /// The strength of the push by which the attacker lunges at the hit, whether or not that lands.
    float moveOwnerOnAttack = 0;
};

class ChargerMeleeAttack : public EnemyAttack {
public:
    static void Describe(Engine::Fields<ChargerMeleeAttack>& fields);

    void ExecuteAttackLogic() override;

private:
    /// Its node's position and its unscaled radius say where the blow lands.
    Engine::Ref<Engine::SphereCollider> meshHitBox;
};

/// Strikes within the enemy's damage radius of its hit point: with twice its power at the centre, and once at the edge.
class MeleeAreaAttack : public EnemyAttack {
public:
    static void Describe(Engine::Fields<MeleeAreaAttack>& fields);

    void Initialize(BaseCharacter* ownerCharacter) override;
    bool Attack() override;
    void ExecuteAttackLogic() override;
    void EndAttack() override;

private:
    float DamageAt(float distance, float radius) const;

    float fullDamageRadius = 0.5f;
    EDamageType damageType = EDamageType::Physic;
    /// Plays during the attack: the place for a warning.
    Engine::Ref<Engine::ParticleEffect> attackVFX;
    Engine::Ref<Engine::Node> hitVfxTemplate;
};

}  // namespace Orbisvale
