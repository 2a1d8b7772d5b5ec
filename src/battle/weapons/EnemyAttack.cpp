#include "battle/weapons/EnemyAttack.h"

#include "battle/characters/AnimatorControl.h"
#include "battle/characters/PlayerControl.h"

using namespace Engine;

namespace Orbisvale {

bool EnemyAttack::Attack() {
    if (!IsPlayerInAttackRange()) return false;
    BaseWeapon::Attack();
    ownerChar->CorrectRotationBeforeAttack();
    // The owner starts the clip, when it hears that the attack has begun.
    ownerChar->AnimatorController()->SetOnAnimationEnd(AttackEndCallback());
    RaiseAttackBegin();
    return true;
}

DamageData EnemyAttack::MakeHit() const {
    return {.attacker = ownerChar,
            .attackDamage = ownerChar->GetAttackPower(ownerChar->CharacterAtkType()),
            .attackElement = ownerChar->CharacterElement(),
            .damageType = ownerChar->CharacterAtkType(),
            .damageCritChance = ownerChar->CritRate(),
            .damageCritFactor = ownerChar->CritDamage()};
}

void EnemyAttack::StrikeAndPush(BaseCharacter& hero) const {
    DamageData hit = MakeHit();
    hit.pushForce = PushAwayFromOwner(hero);
    Strike(hero, hit);
}

Ref<BaseCharacter> EnemyAttack::FindHeroWithin(Vector3 center, float radius) {
    physicManager.OverlapSphere(center, radius);
    for (const auto& collider : physicManager.ColliderResults()) {
        if (auto hero = collider->GetComponent<PlayerControl>()) return hero;
    }
    return nullptr;
}

}  // namespace Orbisvale
