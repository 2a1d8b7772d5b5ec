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
    /// The part that flies; it rests at local zero.
    const Engine::Ref<Engine::Node>& WeaponAnchor() const { return weaponAnchor; }
    const Engine::Ref<Engine::Node>& HitDetectionPosition() const { return hitDetectionPosition; }
    const Engine::Ref<Character::AnimatorControl>& WeaponAnimatorControl() const { return weaponAnimatorControl; }
    virtual float TimeFlyBackToOwner() { return 0; }
    virtual float TimeFlyToTarget() { return 0; }
    float GetWeaponAttackPower() const;

protected:
    Engine::Ref<Engine::Node> weaponAnchor;
    Engine::Ref<Engine::Node> hitDetectionPosition;
    Engine::Ref<Character::AnimatorControl> weaponAnimatorControl;
    Engine::Ref<PlayerControl> player;
};

}  // namespace Orbisvale::Weapon
