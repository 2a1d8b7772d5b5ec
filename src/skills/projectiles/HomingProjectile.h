/// A shot that waits facing its target, chases it for a while, and then keeps its last heading.
#pragma once

#include "engine/tween/Tween.h"
#include "skills/projectiles/BaseProjectile.h"

namespace Orbisvale::Projectile {

class HomingProjectile : public BaseProjectile {
public:
    /// It steers in the first two, and no longer in `Homing`.
    enum class EHomingProjectileState { Charging = 0, AdjustedTrajectory = 1, Homing = 2 };

    static void Describe(Engine::Fields<HomingProjectile>& fields);

    using BaseProjectile::Initialize;
    /// The way to fire it.
    void Initialize(Engine::Ref<BaseCharacter> target, Engine::Ref<BaseCharacter> firer, HitCallback onHit, float speed,
                    int hits);

protected:
    void UpdateProjectile() override;

private:
    void FaceTarget();
    void Launch();

    float timeCharging = 1;
    float timeAdjustedTrajectory = 1;
    float timeToReachMaxSpeed = 0.5f;

    Engine::Ref<BaseCharacter> targetCharacter;
    EHomingProjectileState currentState = EHomingProjectileState::Charging;
    /// Seconds left in the current state.
    float timer = 0;
    float currentSpeed = 0;
    Engine::Tween speedRamp;
};

}  // namespace Orbisvale::Projectile
