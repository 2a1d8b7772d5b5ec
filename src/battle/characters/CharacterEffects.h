/// What a character carries for a while: one elemental debuff, and any number of stat changes. They count down in
/// fixed steps, and change a modifier by adding at their start what they take away at their end.
#pragma once

#include <memory>

#include "content/GameEnums.h"
#include "engine/core/Object.h"

namespace Orbisvale {

namespace Data::CMS {
class EffectModel;
}
class BaseCharacter;

class BaseCharacterEffect {
public:
    virtual ~BaseCharacterEffect() = default;

    /// Seconds left.
    float Duration() const { return duration; }

    virtual void ApplyEffect() = 0;
    virtual void ApplyContinualEffect() = 0;
    virtual void EndEffect() = 0;
    /// One fixed step.
    virtual void UpdateEffect();
    virtual float GetReductionRate() const;

protected:
    float duration = 0;
    /// Seconds between repeats.
    float duration_2 = 0;
    float effectValue = 0;
    /// Seconds until the next repeat.
    float lastApplyTime = 0;
    Engine::Ref<BaseCharacter> owner;
};

/// Ice raises the damage taken; Fire lowers healing and burns. Any other element only keeps these two out.
class ElementalEffect final : public BaseCharacterEffect {
public:
    void Initialize(std::shared_ptr<Data::CMS::EffectModel> inputDebuffModel, EElement debuffElement,
                    BaseCharacter* inputOwner);

    EElement DebuffType() const { return debuffType; }
    /// Shortened by the owner's resistance, which the interval is not.
    float GetReductedDuration() const;
    float GetReductedInterval() const;

    void ApplyEffect() override { SetInForce(true); }
    void ApplyContinualEffect() override;
    void EndEffect() override { SetInForce(false); }
    void UpdateEffect() override;
    float GetReductionRate() const override;

private:
    void SetInForce(bool inForce);

    std::shared_ptr<Data::CMS::EffectModel> debuffModel;
    EElement debuffType = EElement::Arcane;
};

/// Only the move speed can be changed this way; an effect on another stat just runs out.
class StatEffect final : public BaseCharacterEffect {
public:
    void Initialize(ECharacterStats inputStatEffect, float inputValue, float inputDuration, BaseCharacter* inputOwner);

    ECharacterStats CurrentStat() const { return currentStat; }
    float Value() const { return value; }

    void ApplyEffect() override { ChangeStat(value); }
    void ApplyContinualEffect() override {}
    void EndEffect() override { ChangeStat(-value); }

private:
    void ChangeStat(float amount);

    ECharacterStats currentStat = ECharacterStats::Vit;
    float value = 0;
};

}  // namespace Orbisvale
