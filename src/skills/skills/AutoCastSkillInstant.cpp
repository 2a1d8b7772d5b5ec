// The auto-cast skills that need no projectile: the aura, the lightning, the ward and the heal.
#include "battle/characters/Hits.h"
#include "content/models/SkillModel.h"
#include "framework/audio/SoundService.h"
#include "skills/hits/CharacterQueries.h"
#include "skills/skills/AutoCastSkill.h"

using namespace Engine;

namespace Orbisvale::Common {
namespace {

constexpr float kAuraGrowthSeconds = 0.5f;

}  // namespace

/// It interrupts nothing, and gains nothing from what strengthens projectiles.
DamageData AutoCastSkill::GentleHit() const {
    DamageData hit = MakeHit(ownerChar->GetAttackPower(skillDataCMS->DamageType()) * value_1);
    hit.canDisruptAttack = hit.canDisruptMovement = false;
    return hit;
}

Task<bool> AutoCastSkill::CastAura() {
    // Comes before the search, so the aura shows even when nobody is in range.
    GrowAura();
    bool hasFound = false;
    ForEachCharacterIn(physicManager, ownerChar->Position(), range, ownerChar, [&](BaseCharacter& victim) {
        StrikeWithElement(victim, GentleHit());
        hasFound = true;
    });
    // With nobody struck the cooldown is left alone, so the skill stays ready and tries again.
    if (hasFound) RestartCooldown();
    return Task<bool>::Done(hasFound);
}

void AutoCastSkill::GrowAura() {
    // With nobody near, this is reached on every step, and must not start the growth over.
    if (!ownerVFXObj || auraGrowth.IsActive()) return;
    // Fully grown means a scale equal to the range. If the range goes from 3 to 4, the test fails
    // and the aura grows on from its present size.
    if (ownerVFXObj->IsSwitchedOn() && Approximately(ownerVFXObj->LocalScale().x, range)) return;
    ownerVFXObj->SetActive(true);
    auraGrowth = Tween::Scale(ownerVFXObj, Vector3(range), kAuraGrowthSeconds);
}

Task<bool> AutoCastSkill::CastLightning() {
    Ref<BaseCharacter> weakest;
    ForEachCharacterIn(physicManager, ownerChar->Position(), range, ownerChar, [&](BaseCharacter& character) {
        // The comparison is strict, so among equals the first one found is kept: of 30, 12 and 12
        // the second is struck.
        if (!weakest || character.HP() < weakest->HP()) weakest = &character;
    });
    if (!weakest) co_return false;

    if (ownerVFXObj) {
        const auto bolt = co_await SpawnOwnVFX(weakest->Position(), Quaternion());
        // The pool may take frames to deliver, and the skill can end meanwhile. The cooldown has
        // not been touched yet.
        if (!bolt || !hasInitialize) co_return false;
        bolt->LookAt(weakest->Position());
    }
    PlaySound(skillCode);
    if (StrikeWithElement(*weakest, GentleHit())) {
        // Normalising makes the push `value_2` long, directly away from the owner, however near
        // the victim stood.
        weakest->PushChar(Normalized(weakest->Position() - ownerChar->Position()) * value_2);
    }
    RestartCooldown();
    co_return true;
}

Task<bool> AutoCastSkill::CastWard() {
    if (!ownerVFXObj || ownerChar->shieldCount >= 1) return Task<bool>::Done(false);
    // Drops the handler of the previous cast, which would otherwise make OnWardLost run twice for
    // one loss.
    ownerChar->OnCharacterLoseShield.Clear();
    ownerChar->OnCharacterLoseShield.Add(this, &AutoCastSkill::OnWardLost);
    ownerChar->shieldCount = 1;
    // OnWardLost restarts the cooldown again, so the wait for a new ward really counts from the
    // loss of this one.
    RestartCooldown();
    ownerVFXObj->SetActive(true);
    PlaySound(skillCode);
    return Task<bool>::Done(true);
}

void AutoCastSkill::OnWardLost() {
    SoundService::StopSoundEffect(SoundPath(skillCode));
    RestartCooldown();
    ownerVFXObj->SetActive(false);
}

Task<bool> AutoCastSkill::CastHeal() {
    // There is no test for missing health, so the heal is spent even at full HP. With 200 at most
    // and a `value_1` of 0.1 it asks for 20.
    RestartCooldown();
    ownerChar->ReceiveHeal(ownerChar->MaxHP() * value_1);
    return Task<bool>::Done(true);
}

}  // namespace Orbisvale::Common
