/*
 * Applies timed changes to a character's modifiers and takes them back. Initialize stores the
 * values and applies the effect at once; the owner then calls UpdateEffect in fixed steps, and
 * EndEffect once the duration has run out. Each Initialize needs exactly one EndEffect, since the
 * amounts are added to and subtracted from modifiers that other effects share. Elemental effects
 * also switch particles, and Fire sends its repeated damage through the owner's TakeDamage.
 */
#include "battle/characters/CharacterEffects.h"

#include <algorithm>

#include "battle/characters/BaseCharacter.h"
#include "battle/characters/CharacterEffectsControl.h"
#include "content/models/EffectModel.h"

namespace Orbisvale {

void BaseCharacterEffect::UpdateEffect() {
    duration -= Engine::Time::kFixedDelta;
    lastApplyTime -= Engine::Time::kFixedDelta;
}

float BaseCharacterEffect::GetReductionRate() const {
    return owner->ElementReductionRate();
}

// The order matters: the reduced duration reads debuffModel, debuffType and owner, and ApplyEffect
// reads effectValue, so all four are set first.
void ElementalEffect::Initialize(std::shared_ptr<Data::CMS::EffectModel> inputDebuffModel, EElement debuffElement,
                                 BaseCharacter* inputOwner) {
    debuffModel = std::move(inputDebuffModel);
    debuffType = debuffElement;
    owner = inputOwner;
    effectValue = debuffModel->EffectValue();
    duration = GetReductedDuration();
    // The first repeat comes a full interval after the start, not at once.
    duration_2 = lastApplyTime = GetReductedInterval();
    ApplyEffect();
}

float ElementalEffect::GetReductionRate() const {
    return owner->ElementReductionRate(debuffType);
}

// A duration of 5 seconds at a reduction rate of 0.4 lasts 5 - 2 = 3. A rate of 1 leaves 0, and
// the effect ends at its first update.
float ElementalEffect::GetReductedDuration() const {
    return debuffModel->EffectDuration() - debuffModel->EffectDuration() * GetReductionRate();
}

float ElementalEffect::GetReductedInterval() const {
    return debuffModel->EffectDuration_2();
}

// Ending adds the same amount with its sign turned, so effectValue must not change in between. An
// Ice value of 0.2 takes damageReceivedModify from 1 to 1.2 and back.
void ElementalEffect::SetInForce(bool inForce) {
    const float amount = inForce ? effectValue : -effectValue;
    const auto& particles = owner->CharacterEffects();
    if (debuffType == EElement::Ice) {
        owner->damageReceivedModify += amount;
        if (particles) particles->PlayIceEffect(inForce);
    } else if (debuffType == EElement::Fire) {
        owner->healReceivedModify -= amount;
        if (particles) particles->PlayBurnEffect(inForce);
    }
}

void ElementalEffect::UpdateEffect() {
    BaseCharacterEffect::UpdateEffect();
    // An interval of 0 or less means no repeats; without this test the effect would strike in
    // every step.
    if (duration_2 <= 0 || lastApplyTime > 0) return;
    lastApplyTime = duration_2;
    ApplyContinualEffect();
}

void ElementalEffect::ApplyContinualEffect() {
    if (debuffType != EElement::Fire) return;
    // A burn feeds on its victim's own power, not on that of whoever lit it.
    DamageData burn{.attacker = owner,
                    .attackDamage = std::max(owner->Strength(), owner->Intelligence()) * debuffModel->EffectValue_2(),
                    .attackElement = EElement::Fire,
                    .damageType = EDamageType::Magic,
                    .canDisruptAttack = false,
                    .canDisruptMovement = false};
    // The burn goes the way of any other hit. As Magic it is neither critical nor evaded, DefMagic
    // weakens it, and a shield charge can swallow it.
    owner->TakeDamage(burn);
}

void StatEffect::Initialize(ECharacterStats inputStatEffect, float inputValue, float inputDuration,
                            BaseCharacter* inputOwner) {
    currentStat = inputStatEffect;
    value = inputValue;
    duration = inputDuration;
    lastApplyTime = 0;
    owner = inputOwner;
    ApplyEffect();
}

// Both stats act on the same move speed modifier, and the amounts add up: +0.2 and -0.5 together
// make -0.3.
void StatEffect::ChangeStat(float amount) {
    if (currentStat != ECharacterStats::MoveSpd && currentStat != ECharacterStats::ActivateSkill) return;
    owner->SetMoveSpdModify(owner->MoveSpdModify() + amount);
}

}  // namespace Orbisvale
