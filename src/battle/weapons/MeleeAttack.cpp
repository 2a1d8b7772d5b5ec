/*
 * Carries out three kinds of close attack by enemies, which differ mainly in how they find the
 * hero. One relies on the attack range and can lunge, one tests a sphere around its hit box, and
 * one tests a sphere around the enemy's hit point and weakens the damage with distance. In each,
 * ExecuteAttackLogic looks for the hero at the moment of the blow, so a hero who has got away by
 * then is not hit.
 */
#include "battle/weapons/MeleeAttack.h"

#include "battle/characters/Hits.h"
#include "battle/characters/PlayerControl.h"
#include "battle/controller/BattleController.h"
#include "battle/enemies/EnemyControl.h"
#include "content/models/EnemyModel.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/Registration.h"
#include "skills/hits/PooledEffect.h"

using namespace Engine;

namespace Orbisvale {
namespace {

constexpr float kLungeSeconds = 0.25f;

}  // namespace

ENGINE_COMPONENT(MeleeAttack);

void MeleeAttack::Describe(Fields<MeleeAttack>& fields) {
    fields.Inherit<BaseWeapon>();
    fields.Add("moveOwnerOnAttack", &MeleeAttack::moveOwnerOnAttack);
}

void MeleeAttack::ExecuteAttackLogic() {
    if (IsPlayerInAttackRange()) StrikeAndPush(*BattleController::Instance()->playerControl());
    // The lunge follows the attacker's weapon direction, and 0 switches it off.
    if (moveOwnerOnAttack != 0) {
        ownerChar->PushChar(ownerChar->CurrentWeaponForward() * moveOwnerOnAttack, kLungeSeconds);
    }
}

ENGINE_COMPONENT(ChargerMeleeAttack);

void ChargerMeleeAttack::Describe(Fields<ChargerMeleeAttack>& fields) {
    fields.Inherit<BaseWeapon>();
    fields.Add("meshHitBox", &ChargerMeleeAttack::meshHitBox);
}

void ChargerMeleeAttack::ExecuteAttackLogic() {
    const auto hero = FindHeroWithin(physicManager, meshHitBox->GetNode()->Position(), meshHitBox->Radius());
    if (hero) StrikeAndPush(*hero);
}

ENGINE_COMPONENT(MeleeAreaAttack);

void MeleeAreaAttack::Describe(Fields<MeleeAreaAttack>& fields) {
    fields.Inherit<BaseWeapon>();
    fields.Add("fullDamageRadius", &MeleeAreaAttack::fullDamageRadius).Add("damageType", &MeleeAreaAttack::damageType);
    fields.Add("attackVFX", &MeleeAreaAttack::attackVFX).Add("hitVfxTemplate", &MeleeAreaAttack::hitVfxTemplate);
}

void MeleeAreaAttack::Initialize(BaseCharacter* ownerCharacter) {
    EnemyAttack::Initialize(ownerCharacter);
    // Pooled ahead of time, because ExecuteAttackLogic plays this effect at each blow.
    if (hitVfxTemplate) BattleController::Instance()->AddToPoolIfNeeded(hitVfxTemplate);
}

bool MeleeAreaAttack::Attack() {
    // If the base class refuses the attack, the warning must not play either.
    if (!EnemyAttack::Attack()) return false;
    if (attackVFX) attackVFX->Play();
    return true;
}

void MeleeAreaAttack::EndAttack() {
    EnemyAttack::EndAttack();
    if (attackVFX) attackVFX->Stop();
}

void MeleeAreaAttack::ExecuteAttackLogic() {
    const auto enemy = ownerChar.As<EnemyControl>();
    const Vector3 center = enemy->HitDetectPosition()->Position();
    const float radius = enemy->EnemyModel()->DamageRadius();

    const auto hero = FindHeroWithin(physicManager, center, radius);
    if (hero && !hero->IsDeath()) {
        DamageData hit = MakeHit();
        // The height is left out, so a hero standing above or below the centre counts as being at
        // it.
        hit.attackDamage = DamageAt(glm::length(Flat(hero->Position() - center)), radius);
        hit.damageType = damageType;
        // Meant: this blow neither pushes nor brings its element's effect.
        hero->TakeDamage(hit);
    }
    // Played on the floor below the centre, whether or not the hero was hit.
    PlayPooledEffect(hitVfxTemplate, GetFloorPosition(center)).Forget();
}

float MeleeAreaAttack::DamageAt(float distance, float radius) const {
    const float power = GetOwnerAtkPower(damageType);
    // The second condition also keeps the division below from a zero or negative span. With a
    // power of 10, a full radius of 0.5 and a radius of 2.5, the damage is 20 up to 0.5, then 10 +
    // 10 * (1 - 1 / 2) = 15 at 1.5, and 10 at 2.5.
    const bool isFull = distance < fullDamageRadius || radius <= fullDamageRadius;
    return power + (isFull ? power : power * (1 - (distance - fullDamageRadius) / (radius - fullDamageRadius)));
}

}  // namespace Orbisvale
