// Starting, running and ending a character's timed effects.
#include "battle/characters/BaseCharacter.h"
#include "battle/characters/Rolls.h"
#include "battle/controller/BattleController.h"
#include "content/ConfigManager.h"

namespace Orbisvale {
namespace {

// Null when the element has no row or its row has no effect; callers take both as nothing to
// apply.
std::shared_ptr<Data::CMS::EffectModel> EffectOf(EElement element) {
    const auto row = BattleController::ConfigManager().ElementDatas()->GetElementData(element);
    return row ? row->ElementEffect() : nullptr;
}

}  // namespace

// One elemental effect at a time: a new one is ignored, not queued, until the current one ends.
// With a reduction rate of 0.3, a roll of 30 or more lets the effect take hold.
void BaseCharacter::TakeElementEffect(EElement element) {
    if (currentElementalEffect || !EffectOf(element)) return;
    if (RollPercent() >= ElementReductionRate(element) * 100) TakeElementEffectWithoutResist(element);
}

void BaseCharacter::TakeElementEffectWithoutResist(EElement element) {
    if (currentElementalEffect) return;
    if (auto effect = EffectOf(element)) currentElementalEffect.emplace().Initialize(std::move(effect), element, this);
}

// The same stat with the same value is renewed, while a different value stacks as an effect of its
// own.
void BaseCharacter::ReceiveStatEffect(ECharacterStats stat, float value, float duration) {
    for (StatEffect& effect : statEffects) {
        if (effect.CurrentStat() != stat || effect.Value() != value) continue;
        // Takes the old amount back before Initialize adds it again; without this, renewing +0.2
        // would leave +0.4 in force.
        effect.EndEffect();
        effect.Initialize(stat, value, duration, this);
        return;
    }
    statEffects.emplace_back().Initialize(stat, value, duration, this);
}

void BaseCharacter::UpdateCharacterEffects() {
    const auto runsOut = [](BaseCharacterEffect& effect) {
        effect.UpdateEffect();
        if (effect.Duration() > 0) return false;
        effect.EndEffect();
        return true;
    };
    if (currentElementalEffect && runsOut(*currentElementalEffect)) currentElementalEffect.reset();
    // Walks backwards so that erasing disturbs no effect still to be visited: erase returns the
    // position after the removed one, and the next decrement lands on the one before it.
    for (auto effect = statEffects.end(); effect != statEffects.begin();) {
        if (runsOut(*--effect)) effect = statEffects.erase(effect);
    }
}

}  // namespace Orbisvale
