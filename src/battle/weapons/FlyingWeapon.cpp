/*
 * Handles the flight out and back around a floating weapon's attack. A subclass calls
 * AcquireTarget, then PrepareFlight, and starts the outward move itself; the end of the clip
 * triggers the return, and arriving back ends the attack.
 */
#include "battle/weapons/FlyingWeapon.h"

#include "battle/characters/PlayerControl.h"
#include "battle/controller/BattleController.h"
#include "battle/enemies/EnemiesController.h"
#include "engine/scene/Registration.h"

using namespace Engine;

namespace Orbisvale::Weapon {

void FlyingWeapon::Describe(Fields<FlyingWeapon>& fields) {
    fields.Inherit<HoverWeapon>();
    fields.Add("onHitEffect", &FlyingWeapon::onHitEffect);
    fields.Add("timeFlyToTargetPercent", &FlyingWeapon::timeFlyToTargetPercent);
    fields.Add("TimeFlyBackToOwnerPercent", &FlyingWeapon::TimeFlyBackToOwnerPercent);
}

void FlyingWeapon::Initialize(BaseCharacter* ownerCharacter) {
    HoverWeapon::Initialize(ownerCharacter);
    if (onHitEffect) BattleController::Instance()->AddToPoolIfNeeded(onHitEffect);
}

Ref<BaseCharacter> FlyingWeapon::AcquireTarget() {
    if (isAttacking || !BattleController::Instance()->EnemiesController()->PotentialTarget()) return nullptr;
    // Measured once, at the first attempt with a potential target: an interval of 2 with shares
    // 0.35 and 0.65 gives 0.7 out and 1.3 back.
    if (timeFlyToTarget == kNotMeasured) {
        timeFlyToTarget = player->WeaponModifyAtkSpd() * timeFlyToTargetPercent;
        timeFlyBackToOwner = player->WeaponModifyAtkSpd() * TimeFlyBackToOwnerPercent;
    }
    return FindTargetAhead();
}

void FlyingWeapon::PrepareFlight() {
    Tween::KillAll(weaponAnchor, true);
    ownerChar->CorrectRotationBeforeAttack();
}

void FlyingWeapon::OnAttackAnimationFinished_Handler(EAnimationState /*animationState*/) {
    // EndAttack waits for the landing, so the cooldown does not start during the return.
    Tween::LocalMove(weaponAnchor, kZero, timeFlyBackToOwner).OnComplete([self = Ref(this)] { self->EndAttack(); });
}

}  // namespace Orbisvale::Weapon
