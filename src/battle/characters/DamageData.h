/// One hit, as the attacker describes it. The receiver may change it, so a record that several targets share carries
/// the change on to the later ones.
#pragma once

#include "content/GameEnums.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Orbisvale {

class BaseCharacter;

struct DamageData {
    Engine::Ref<BaseCharacter> attacker = {};
    /// Before defence, modifiers, elements and the critical factor.
    float attackDamage = 0;
    EElement attackElement = EElement::Arcane;
    EDamageType damageType = EDamageType::Physic;
    /// A fraction. Magic is never critical, and neither is a factor of exactly 1.
    float damageCritChance = 0;
    float damageCritFactor = 1;
    /// Moves the floating number from its place above the receiver.
    Engine::Vector3 offsetIndicatorPosition{0};
    /// See `BaseCharacter::PushChar`.
    Engine::Vector3 pushForce{0};
    /// Whether the hit may stun a receiver that is attacking, and one that is not.
    bool canDisruptAttack = true;
    bool canDisruptMovement = true;
    bool canBeEvaded = true;
};

}  // namespace Orbisvale
