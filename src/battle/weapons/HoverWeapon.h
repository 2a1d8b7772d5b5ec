/// The hero's floating weapon, which has a model and an animator of its own.
#pragma once

#include "battle/weapons/BaseWeapon.h"

namespace Orbisvale {
namespace Character {
class AnimatorControl;
}
class PlayerControl;
}  // namespace Orbisvale

namespace Orbisvale::Weapon {

class HoverWeapon : public BaseWeapon {
public:
    static void Describe(Engine::Fields<HoverWeapon>& fields);

    void Initialize(BaseCharacter* ownerCharacter) override;
    bool CanAttack() const override;
    bool Attack() override;
    void OnOwnerDeath() override;

    /// The part that flies; it rests at local zero.
    const Engine::Ref<Engine::Node>& WeaponAnchor() const { return weaponAnchor; }
    const Engine::Ref<Engine::Node>& HitDetectionPosition() const { return hitDetectionPosition; }
    const Engine::Ref<Character::AnimatorControl>& WeaponAnimatorControl() const { return weaponAnimatorControl; }
    /// 0 for a weapon that does not fly.
    virtual float TimeFlyBackToOwner() { return 0; }
    virtual float TimeFlyToTarget() { return 0; }
    float GetWeaponAttackPower() const;
    /// The first character in a sweep from the hero along the aim, as far as the weapon reaches.
    Engine::Ref<BaseCharacter> FindTargetAhead();

protected:
    void OnWeaponDestroy() override;

    /// How far a strike reaches from the hit point.
    float HitRadius() const;
    void Hit(BaseCharacter& victim, float damageFactor = 1) const;

    Engine::Ref<Engine::Node> weaponAnchor;
    Engine::Ref<Engine::Node> hitDetectionPosition;
    Engine::Ref<Character::AnimatorControl> weaponAnimatorControl;
    Engine::Ref<PlayerControl> player;
};

}  // namespace Orbisvale::Weapon
