/// A floating weapon that flies out to its target, and whose attack lasts until it is back at the hero's side.
#pragma once

#include "battle/weapons/HoverWeapon.h"

namespace Orbisvale::Weapon {

class FlyingWeapon : public HoverWeapon {
public:
    static void Describe(Engine::Fields<FlyingWeapon>& fields);

    void Initialize(BaseCharacter* ownerCharacter) override;
    /// Flies back, and then ends the attack.
    void OnAttackAnimationFinished_Handler(EAnimationState animationState) override;

    /// Both are -1 until the first attack, and are meant to stay what they were then, however fast the hero becomes.
    float TimeFlyBackToOwner() override { return timeFlyBackToOwner; }
    float TimeFlyToTarget() override { return timeFlyToTarget; }

protected:
    /// The two flights' shares of the hero's interval between attacks.
    FlyingWeapon(float outShare, float backShare)
        : timeFlyToTargetPercent(outShare), TimeFlyBackToOwnerPercent(backShare) {}

    /// Whom an attack that began now would fly to; false when none can begin.
    Engine::Ref<BaseCharacter> AcquireTarget();
    /// Finishes whatever still moves the anchor, and takes exact aim.
    void PrepareFlight();

    Engine::Ref<Engine::Node> onHitEffect;

private:
    static constexpr float kNotMeasured = -1;

    float timeFlyToTargetPercent;
    float TimeFlyBackToOwnerPercent;
    float timeFlyToTarget = kNotMeasured;
    float timeFlyBackToOwner = kNotMeasured;
};

}  // namespace Orbisvale::Weapon
