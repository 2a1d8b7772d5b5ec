/*
 * Runs the charge as a state machine split over two ticks. `UpdateAttack` starts an attack and
 * enters `LockOn`; `UpdateMovement` steps every later state, from aiming through the dash and back
 * to `Idle`, where range, sight and distance decide between waiting, approaching and backing off.
 * The state also steers the overrides for direction, movement and rotation, so a new state needs a
 * branch in each of them. The distance to the hero is measured at the start of a movement step and
 * read by both ticks.
 */
#include "battle/enemies/ChargerControl.h"

#include <algorithm>

#include "battle/characters/AnimatorControl.h"
#include "battle/weapons/BaseWeapon.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Registration.h"
#include "skills/hits/CharacterQueries.h"

namespace Orbisvale {

using namespace Engine;

namespace {

constexpr float kSightRadius = 0.5f;

}  // namespace

ENGINE_COMPONENT(ChargerControl);

void ChargerControl::Describe(Fields<ChargerControl>& fields) {
    fields.Inherit<EnemyControl>();
    // `chargeSpeedMultiplier` is not among the described fields, so it keeps the value from the
    // header.
    fields.Add("lockOnTime", &ChargerControl::lockOnTime).Add("maxChargeDistance", &ChargerControl::maxChargeDistance);
    fields.Add("minDistanceToCharge", &ChargerControl::minDistanceToCharge);
}

Task<> ChargerControl::Initialize(ContentRow row) {
    // These lines run at the call itself, since this method is no coroutine; it only hands on the
    // task of the base. A reused charger thus never starts in the state it died in.
    currentState = EChargerState::Idle;
    chargeHitBox = hitDetectPosition->GetComponent<SphereCollider>();
    ignoreList = {GetNode(), hitDetectPosition};
    return EnemyControl::Initialize(std::move(row));
}

bool ChargerControl::TakeDamage(DamageData& damageData) {
    // The damage comes by reference, so both flags stay cleared for the caller too.
    damageData.canDisruptAttack = damageData.canDisruptMovement = false;
    return EnemyControl::TakeDamage(damageData);
}

void ChargerControl::UpdateMovement() {
    if (!canUpdate) return;
    distanceToPlayer = glm::distance(Position(), PlayerPosition());
    switch (currentState) {
        case EChargerState::LockOn: return StepLockOn();
        case EChargerState::Charge: return StepCharge();
        case EChargerState::MoveToPlayer: return StepMoveToPlayer();
        case EChargerState::Backoff: return StepBackoff();
        case EChargerState::Idle: return StepIdle();
    }
}

void ChargerControl::StepLockOn() {
    lockOnTimer -= Time::kFixedDelta;
    // The aim follows the hero up to the last step of the countdown and is then frozen, as nothing
    // updates it during the dash. The hero can therefore sidestep once the charge has begun.
    chargeDirection = FlatDirectionToPlayer();
    if (lockOnTimer <= 0) currentState = EChargerState::Charge;
    UpdateRotation();
}

void ChargerControl::StepCharge() {
    // Tested before the move, so the last step may carry the charger a little past the limit.
    if (glm::distance(startChargePosition, Position()) >= maxChargeDistance) return EndCharge();
    if (!IsChargeBlocked()) return EnemyControl::UpdateMovement();
    EndCharge();
    // The direction set for this step is still the dash line. `EndCharge` has to come first,
    // because `GetMoveDirection` goes by the state and would otherwise return that line again.
    SetMoveDirection(GetMoveDirection(PlayerPosition()));
}

void ChargerControl::StepMoveToPlayer() {
    if (HasPlayerInRangeAndSight()) currentState = HasRoomToCharge() ? EChargerState::Idle : EChargerState::Backoff;
    // On a change to `Backoff` the first step back is taken at once; on a change to `Idle` the
    // charger stays put.
    if (currentState != EChargerState::Idle) EnemyControl::UpdateMovement();
}

void ChargerControl::StepBackoff() {
    // With the default minimum of 2, a charger at 1.5 units keeps backing away and one at 2.1 goes
    // idle.
    if (!HasRoomToCharge()) return EnemyControl::UpdateMovement();
    currentState = EChargerState::Idle;
}

void ChargerControl::StepIdle() {
    if (!HasPlayerInRangeAndSight()) {
        currentState = EChargerState::MoveToPlayer;
    } else if (HasRoomToCharge()) {
        StopMove();
    } else {
        currentState = EChargerState::Backoff;
    }
}

/// The attack clip has been holding; now it goes on to its hit.
void ChargerControl::EndCharge() {
    currentState = EChargerState::Idle;
    animatorController->EndAttack();
}

bool ChargerControl::IsChargeBlocked() {
    physicManager->OverlapSphere(hitDetectPosition->Position(), chargeHitBox->Radius());
    // Any character stops the dash, another enemy as well as the hero.
    return std::ranges::any_of(physicManager->ColliderResults(), [](const Ref<Collider>& found) {
        return Common::IsObstacle(found) || found->GetComponent<BaseCharacter>();
    });
}

bool ChargerControl::SeesPlayer(const BaseWeapon& weapon) {
    return HasLineOfSightToPlayer(ignoreList, kSightRadius, weapon.DistanceToAttack());
}

bool ChargerControl::HasPlayerInRangeAndSight() {
    const auto last = std::find_if(weaponLists.rbegin(), weaponLists.rend(),
                                   [](const auto& weapon) { return weapon->IsPlayerInAttackRange(); });
    // If this weapon's view is blocked, the earlier ones are not tried. No weapon in range, or
    // none at all, counts as not seeing the hero.
    return last != weaponLists.rend() && SeesPlayer(**last);
}

void ChargerControl::UpdateAttack() {
    const bool isBusy = currentState == EChargerState::LockOn || currentState == EChargerState::Charge;
    if (isBusy || distanceToPlayer < minDistanceToCharge) return;
    for (const auto& weapon : weaponLists) {
        // One that is still finishing the last charge would set off another, with no wind-up and no hit.
        if (weapon->IsAttacking() || !weapon->IsPlayerInAttackRange() || !SeesPlayer(*weapon)) continue;
        weapon->TryToAttack();
        // `TryToAttack` may decline, and without a running attack there is nothing to aim for, so
        // the state stays as it was.
        if (!weapon->IsAttacking()) continue;
        currentState = EChargerState::LockOn;
        lockOnTimer = lockOnTime;
        // The dash length is counted from here. The charger takes no steps of its own while
        // aiming, so this is also where the dash sets out.
        startChargePosition = Position();
    }
}

void ChargerControl::OnAttackBegin_Handler(bool /*stopToAttack*/) {
    animatorController->ResetAttackTrigger();
    animatorController->PlayAnimationAttack();
    // While this is false `UpdateMovement` returns at once, so neither the aiming countdown nor
    // the dash goes on.
    canUpdate = false;
}

Vector3 ChargerControl::GetMoveDirection(Vector3 targetPosition) {
    return currentState == EChargerState::Charge ? chargeDirection : EnemyControl::GetMoveDirection(targetPosition);
}

void ChargerControl::MoveWithCurrentDirection() {
    if (IsZero(moveDirection) || !characterController) return;
    if (currentState == EChargerState::Charge) {
        characterController->Move(MoveDistance() * chargeSpeedMultiplier + kGroundPull);
    } else if (currentState == EChargerState::Backoff) {
        // Only the walking part is reversed. Negating the whole sum would turn the pull to the
        // ground into a lift.
        characterController->Move(kGroundPull - MoveDistance());
    } else if (CanWeaponAttack() && SeesPlayer(*CurrentWeapon())) {
        animatorController->PlayAnimationMove(0);
    } else {
        BaseCharacter::MoveWithCurrentDirection();
    }
}

void ChargerControl::UpdateRotation() {
    switch (currentState) {
        case EChargerState::LockOn:
        case EChargerState::Charge: return TurnModelToward(chargeDirection);
        // The model keeps facing the hero while it walks backwards.
        case EChargerState::Backoff:
        case EChargerState::Idle: return TurnModelToward(FlatDirectionToPlayer());
        case EChargerState::MoveToPlayer: return EnemyControl::UpdateRotation();
    }
}

}  // namespace Orbisvale
