/// What weapons, skills and bosses all do to deal a hit.
#pragma once

#include "battle/characters/DamageData.h"

namespace Orbisvale {

namespace Common {
class PhysicManager;
}

/// With the attacker's own element and critical hits, and no push.
DamageData HitBy(BaseCharacter& attacker, float damage, EDamageType damageType);

/// True when the hit landed, in which case it has also tried its element's effect against the victim's resistance.
bool StrikeWithElement(BaseCharacter& victim, DamageData hit);

/// The hero, if its body reaches into that sphere.
Engine::Ref<BaseCharacter> FindHeroWithin(Common::PhysicManager& physics, Engine::Vector3 center, float radius);

}  // namespace Orbisvale
