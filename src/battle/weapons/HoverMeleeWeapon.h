/// A blade that flies to where its target stands and, on its clip's hit event, cuts everything around it.
#pragma once

#include "battle/weapons/FlyingWeapon.h"

namespace Orbisvale::Weapon {

class HoverMeleeWeapon : public FlyingWeapon {
public:
    HoverMeleeWeapon() : FlyingWeapon(0.35f, 0.65f) {}

    bool Attack() override;
    void ExecuteAttackLogic() override { Cut().Forget(); }

private:
    void PlayAttackSound() const;
    Engine::Task<> Cut();
};

}  // namespace Orbisvale::Weapon
