/// What the enemies' attacks share. One starts when the hero is in range, lands on the hit event of its owner's attack
/// clip, and has no victim but the hero.
#pragma once

#include "battle/weapons/BaseWeapon.h"

namespace Orbisvale {

class EnemyAttack : public BaseWeapon {
public:
    bool Attack() override;

protected:
    /// With the owner's power, element and critical hits, and no push.
    DamageData MakeHit() const;
    void StrikeAndPush(BaseCharacter& hero) const;
};

}  // namespace Orbisvale
