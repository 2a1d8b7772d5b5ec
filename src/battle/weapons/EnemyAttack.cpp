/*
 * Begins an enemy's attack and builds the hit it deals. Attack checks the range, marks the weapon
 * as attacking and announces the start; MakeHit and StrikeAndPush are there for subclasses to land
 * the blow.
 */
#include "battle/weapons/EnemyAttack.h"

#include "battle/characters/AnimatorControl.h"
#include "battle/characters/BaseCharacter.h"
#include "battle/characters/Hits.h"

using namespace Engine;

namespace Orbisvale {

bool EnemyAttack::Attack() {
    if (!IsPlayerInAttackRange()) return false;
    BaseWeapon::Attack();
    ownerChar->CorrectRotationBeforeAttack();
    // The owner starts the clip, when it hears that the attack has begun.
    ownerChar->AnimatorController()->SetOnAnimationEnd(AttackEndCallback());
    // Announced last, so the end callback is already in place when the owner starts the clip.
    RaiseAttackBegin();
    return true;
}

DamageData EnemyAttack::MakeHit() const {
    const EDamageType damageType = ownerChar->CharacterAtkType();
    return HitBy(*ownerChar, ownerChar->GetAttackPower(damageType), damageType);
}

void EnemyAttack::StrikeAndPush(BaseCharacter& hero) const {
    DamageData hit = MakeHit();
    hit.pushForce = PushAwayFromOwner(hero);
    StrikeWithElement(hero, hit);
}

}  // namespace Orbisvale
