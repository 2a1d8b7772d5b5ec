/// Holds the hero's floating weapon: loads it, aims it, lets it attack, and lets it fall asleep and catch up again.
#pragma once

#include "engine/scene/Component.h"

namespace Engine {
struct ActionEvent;
}
namespace Orbisvale {
class BaseCharacter;
}

namespace Orbisvale::Weapon {

class HoverWeapon;

class HoverWeaponControl : public Engine::Component {
public:
    void Initialize(BaseCharacter* inputOwner);
    Engine::Task<> SetupWeapon();

    const Engine::Ref<HoverWeapon>& CurrentWeapon() const { return currentWeapon; }
    /// The exact aim, which the visible weapon eases toward.
    Engine::Vector3 WeaponForward() const;

    void UpdateAttack();
    void UpdateRotation();
    void CorrectRotationBeforeAttack();
    void OnPlayerMove(Engine::Vector3 moveDirection);
    void OnAttack(const Engine::ActionEvent& input);
    /// A point on the screen, (x, y, 0), with `isUsingMouse`; otherwise a direction along the ground.
    void OnManualAim(Engine::Vector3 aimDirection, bool isUsingMouse);
    void ReleaseManualAim();
    void WeaponActive();

private:
    Engine::Ref<HoverWeapon> currentWeapon;
};

}  // namespace Orbisvale::Weapon
