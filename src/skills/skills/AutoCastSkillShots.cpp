// The auto-cast skills whose projectiles are fired and forgotten: bolts, lances, meteors and boulders.
#include "battle/characters/Hits.h"
#include "battle/characters/Rolls.h"
#include "content/models/SkillModel.h"
#include "skills/hits/CharacterQueries.h"
#include "skills/hits/PooledEffect.h"
#include "skills/skills/AutoCastSkill.h"

using namespace Engine;

namespace Orbisvale::Common {

Task<bool> AutoCastSkill::FireShots(std::optional<float> maxDistance) {
    PlaySound(skillCode);
    // Restarted before the wait, so frames spent on a growing pool do not delay the next cast. An
    // empty fan costs the cooldown too.
    RestartCooldown();
    const auto shots =
        co_await SpawnProjectile<BaseProjectile>(CountWithBonus(), ownerChar->Position(), WeaponRotation(), 1);
    for (const auto& shot : shots) {
        shot->Initialize(ownerChar, HitCallback(), settings.speed, hitCount);
        // CastVolley passes no distance, and its shots keep whatever limit Initialize left them.
        if (maxDistance) shot->SetMaxTravelDistance(*maxDistance);
    }
    co_return true;
}

void AutoCastSkill::HitWithBolt(const Contact& contact) {
    if (!contact.victim) return;
    DamageData hit = ProjectileHit(value_1);
    contact.victim->TakeDamage(hit);
    // It is meant that a dodged bolt rolls too, and that only the general resistance counts.
    if (RollPercent() <= (value_2 - contact.victim->ElementReductionRate(EElement::Arcane)) * 100) {
        contact.victim->TakeElementEffectWithoutResist(skillDataCMS->SkillElement());
    }
}

void AutoCastSkill::HitWithMeteor(const Contact& contact) {
    if (!contact.victim) return;
    // A victim already dead takes no direct damage, but the blast below still goes off where it
    // was hit.
    if (!contact.victim->IsDeath()) {
        DamageData hit = ProjectileHit(value_1);
        contact.victim->TakeDamage(hit);
    }
    // The blast's damage is fixed now, before Blast waits, and the task runs on by itself.
    if (settings.blastRange) Blast(contact.position, *settings.blastRange, ProjectileHit(value_2)).Forget();
}

Task<> AutoCastSkill::Blast(Vector3 center, float radius, DamageData hit) {
    co_await Wait::FixedStep();
    // Tested again because the skill can end during the step. Without an `ownerVFXObj` there is no
    // blast damage either.
    if (IsDestroyed() || !hasInitialize || !ownerVFXObj) co_return;

    const auto effect = co_await SpawnOwnVFX(center, RandomYaw());
    if (!effect) co_return;
    effect->SetLocalScale(Vector3(radius));
    // The spawn is a second wait, hence a second test. The effect already has its size by then, so
    // it still shows properly when only the damage is dropped.
    if (!hasInitialize) co_return;

    ForEachCharacterIn(physicManager, center, radius, ownerChar, [&](BaseCharacter& victim) {
        // Each victim gets a copy, so nothing done to one hit can carry over to the next.
        DamageData ownHit = hit;
        if (!victim.IsDeath()) victim.TakeDamage(ownHit);
    });
}

void AutoCastSkill::HitWithFreeze(const Contact& contact) {
    if (!contact.victim) return;
    contact.victim->DisableCharacter(value_1);
    // A tie counts here, so a chance of 0 is still one in a hundred.
    if (settings.elementChance && *settings.elementChance * 100 >= static_cast<float>(Random::Range(0, 100))) {
        contact.victim->TakeElementEffectWithoutResist(skillDataCMS->SkillElement());
    }
}

Task<bool> AutoCastSkill::CastBoulders() {
    RestartCooldown();
    PlaySound(skillCode);
    const auto boulders =
        co_await SpawnProjectile<BaseProjectile>(CountWithBonus(), ownerChar->Position(), WeaponRotation(), 0);
    for (const auto& boulder : boulders) {
        const auto& node = boulder->GetNode();
        const float across = Random::Range(-range, range);
        const float along = Random::Range(-range, range);
        // SpawnFan applies its scale of 0 only if there is a "scale" setting, so the boulder is
        // shrunk here in either case.
        node->SetLocalScale(kZero);
        // With a range of 6 each boulder hangs 6 above its spawn point, up to 6 away on each axis.
        // That covers a square, not a circle.
        node->SetPosition(node->Position() + Vector3(across, range, along));

        // The boulder hangs harmless while it grows for `cooldown2` seconds, and is fired only
        // when full size. The skill may be gone or ended by then, and the boulder is then switched
        // off unfired.
        Tween::Scale(node, Vector3(settings.scale.value_or(1)), cooldown2).OnComplete([self = Ref(this), boulder] {
            if (self && self->hasInitialize) {
                boulder->Initialize(self->ownerChar, self->HitCallback(), self->settings.speed, self->hitCount);
            } else {
                boulder->GetNode()->SetActive(false);
            }
        });
    }
    co_return true;
}

void AutoCastSkill::HitWithBoulder(const Contact& contact) {
    // The contact's victim is not consulted, so a boulder that strikes something other than a
    // character still hurts everyone within `value_2` of the impact.
    ForEachCharacterIn(physicManager, contact.position, value_2, ownerChar,
                       [&](BaseCharacter& victim) { StrikeWithElement(victim, ProjectileHit(value_1)); });
}

}  // namespace Orbisvale::Common
