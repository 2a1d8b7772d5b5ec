/*
 * Steers a shot through three timed states: it waits facing the target, then follows it with
 * rising speed, then leaves movement to the base class. The long Initialize resets state, timer
 * and speed before starting the base flight, and UpdateProjectile makes each change of state when
 * the timer runs out.
 */
#include "skills/projectiles/HomingProjectile.h"

#include "battle/characters/BaseCharacter.h"
#include "engine/scene/Registration.h"

using namespace Engine;

namespace Orbisvale::Projectile {

ENGINE_COMPONENT(HomingProjectile);

void HomingProjectile::Describe(Fields<HomingProjectile>& fields) {
    fields.Inherit<BaseProjectile>();
    fields.Add("timeCharging", &HomingProjectile::timeCharging);
    fields.Add("timeAdjustedTrajectory", &HomingProjectile::timeAdjustedTrajectory);
    fields.Add("timeToReachMaxSpeed", &HomingProjectile::timeToReachMaxSpeed);
}

void HomingProjectile::Initialize(Ref<BaseCharacter> target, Ref<BaseCharacter> firer, HitCallback onHit, float speed,
                                  int hits) {
    targetCharacter = std::move(target);
    currentState = EHomingProjectileState::Charging;
    timer = timeCharging;
    // A ramp left from an earlier flight would go on writing currentSpeed during the new charge.
    speedRamp.Kill();
    currentSpeed = 0;
    Initialize(std::move(firer), std::move(onHit), speed, hits);
}

void HomingProjectile::UpdateProjectile() {
    timer -= Time::Delta();
    switch (currentState) {
        case EHomingProjectileState::Charging:
            FaceTarget();
            // Launch refills the timer for the next state, and movement starts one frame later, in
            // the next case.
            if (timer <= 0) Launch();
            break;
        case EHomingProjectileState::AdjustedTrajectory:
            FaceTarget();
            Advance(currentSpeed);
            if (timer <= 0) currentState = EHomingProjectileState::Homing;
            break;
        case EHomingProjectileState::Homing: BaseProjectile::UpdateProjectile(); break;
    }
}

void HomingProjectile::FaceTarget() {
    // Without a target the node keeps its heading, so a shot whose target is gone flies straight
    // on.
    if (targetCharacter) GetNode()->LookAt(targetCharacter->Position());
}

void HomingProjectile::Launch() {
    currentState = EHomingProjectileState::AdjustedTrajectory;
    timer = timeAdjustedTrajectory;
    // The final speed is read once, at launch. Only AdjustedTrajectory uses currentSpeed, so a
    // ramp longer than that state has no effect after it.
    speedRamp =
        Tween::Value(this, currentSpeed, Speed(), timeToReachMaxSpeed, [this](float speed) { currentSpeed = speed; });
}

}  // namespace Orbisvale::Projectile
