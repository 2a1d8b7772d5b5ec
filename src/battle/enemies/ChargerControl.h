/// An enemy that stops at its weapon's range, takes aim, and dashes in a straight line until it has gone far enough or
/// runs into something. It backs away from a hero who is too close to charge at. Hits never stun it.
#pragma once

#include <array>

#include "battle/enemies/EnemyControl.h"

namespace Engine {
class SphereCollider;
}

namespace Orbisvale {

class ChargerControl : public EnemyControl {
public:
    enum class EChargerState { LockOn = 0, Charge = 1, MoveToPlayer = 2, Backoff = 3, Idle = 4 };

    static void Describe(Engine::Fields<ChargerControl>& fields);

    EChargerState CurrentState() const { return currentState; }

    Engine::Task<> Initialize(ContentRow row) override;
    void UpdateAttack() override;
    void UpdateMovement() override;
    bool TakeDamage(DamageData& damageData) override;
    Engine::Vector3 GetMoveDirection(Engine::Vector3 targetPosition) override;

protected:
    void MoveWithCurrentDirection() override;
    void UpdateRotation() override;
    void OnAttackBegin_Handler(bool stopToAttack) override;

private:
    void StepLockOn();
    void StepCharge();
    void StepMoveToPlayer();
    void StepBackoff();
    void StepIdle();
    void EndCharge();

    bool HasRoomToCharge() const { return distanceToPlayer > minDistanceToCharge; }
    bool SeesPlayer(const BaseWeapon& weapon);
    /// Of several weapons that reach the hero, the last one decides.
    bool HasPlayerInRangeAndSight();
    bool IsChargeBlocked();

    /// Seconds of aiming.
    float lockOnTime = 2;
    float maxChargeDistance = 10;
    float minDistanceToCharge = 2;
    float lockOnTimer = 0;
    Engine::Vector3 startChargePosition{0};
    Engine::Vector3 chargeDirection{0};
    float chargeSpeedMultiplier = 2;
    EChargerState currentState = EChargerState::Idle;
    /// On the hit-detect node. It must clear the charger's own capsule, which would end every charge at once.
    Engine::Ref<Engine::SphereCollider> chargeHitBox;
    /// What never blocks its view.
    std::array<Engine::Ref<Engine::Node>, 2> ignoreList;
};

}  // namespace Orbisvale
