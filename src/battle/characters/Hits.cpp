/*
 * Fills in a hit from its attacker's numbers, lets an element's effect follow only a hit that
 * landed, and picks the hero out of a physics query.
 */
#include "battle/characters/Hits.h"

#include "battle/characters/PlayerControl.h"
#include "skills/hits/PhysicManager.h"

namespace Orbisvale {

DamageData HitBy(BaseCharacter& attacker, float damage, EDamageType damageType) {
    return {.attacker = &attacker,
            .attackDamage = damage,
            .attackElement = attacker.CharacterElement(),
            .damageType = damageType,
            .damageCritChance = attacker.CritRate(),
            .damageCritFactor = attacker.CritDamage()};
}

bool StrikeWithElement(BaseCharacter& victim, DamageData hit) {
    // `hit` is a copy, so whatever `TakeDamage` changes in it stays here, and the element used
    // below is read after those changes.
    if (!victim.TakeDamage(hit)) return false;
    victim.TakeElementEffect(hit.attackElement);
    return true;
}

Engine::Ref<BaseCharacter> FindHeroWithin(Common::PhysicManager& physics, Engine::Vector3 center, float radius) {
    physics.OverlapSphere(center, radius);
    for (const auto& collider : physics.ColliderResults()) {
        if (auto hero = collider->GetComponent<PlayerControl>()) return hero;
    }
    return nullptr;
}

}  // namespace Orbisvale
