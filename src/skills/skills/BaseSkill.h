/// What every skill has: an owner, the numbers of its row at its current level, and a cooldown on the game clock.
/// A skill is a node under its owner's skill holder. An upgrade initialises the same node again.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "battle/characters/DamageData.h"
#include "engine/scene/Component.h"

namespace Orbisvale {

namespace Data::CMS {
class SkillModel;
}

using SkillRow = std::shared_ptr<Data::CMS::SkillModel>;

class BaseSkill : public Engine::Component {
public:
    static void Describe(Engine::Fields<BaseSkill>& fields);

    /// A new skill is given an `inputLastActivateTime` of 0. An upgraded one is given its own `LastActivateTime`, and
    /// then becomes ready when it would have anyway.
    virtual void Initialize(Engine::Ref<BaseCharacter> owner, SkillRow model, std::string code, int skillLevel,
                            float inputLastActivateTime);
    virtual bool CanApplySkill() const;
    /// The buttons call this before they ask `CanApplySkill`.
    virtual void ValidateActivationConditions() {}
    /// Within 0..`FinalCooldown`.
    virtual float GetCooldownRemainTime() const;
    /// Carries the skill out; false when it did nothing.
    virtual Engine::Task<bool> Activated();
    /// The skill is being taken from its owner, who destroys it next.
    virtual void OnSkillEnd();

    /// Makes it ready at once.
    void ResetSkill();
    /// 0 just after a use and 1 when ready, which a skill without a cooldown always is.
    float GetCooldownNormalized() const;
    /// Shortened by the hero's haste as it stands now.
    float FinalCooldown() const { return Hastened(cooldown); }
    float FinalCooldown2() const { return Hastened(cooldown2); }

    ESkillType SkillType() const { return skillType; }
    const Engine::Ref<BaseCharacter>& OwnerChar() const { return ownerChar; }
    /// Null once the skill has ended.
    const SkillRow& SkillDataCMS() const { return skillDataCMS; }
    bool IsApplying() const { return isApplying; }
    float Value_1() const { return value_1; }
    float Value_2() const { return value_2; }
    int HitCount() const { return hitCount; }
    float Range() const { return range; }
    float LastActivateTime() const { return lastActivateTime; }
    int CurrentLevel() const { return currentLevel; }
    /// Without the level: "CBT-01".
    const std::string& SkillCode() const { return skillCode; }

    /// How many characters the last use of an active skill struck, and how many of them were dead after it.
    int EnemyHitCount = 0;
    int EnemyKillCount = 0;

protected:
    /// "CBT-01" gives "sfx_HeroSkill_CBT-01".
    static std::string SoundPath(std::string_view name);
    static void PlaySound(std::string_view name);

    /// One of the row's effect settings; nothing when it is absent or not a number.
    std::optional<float> EffectSetting(std::string_view key) const;
    void RestartCooldown() { lastActivateTime = Engine::Time::Now(); }
    /// A hit by the owner, with the row's element and damage type.
    DamageData MakeHit(float damage) const;

    /// The skill's own effect: a child that it shows and hides, or a template that it spawns.
    Engine::Ref<Engine::Node> ownerVFXObj;
    ESkillType skillType = ESkillType::Active;
    Engine::Ref<BaseCharacter> ownerChar;
    SkillRow skillDataCMS;
    /// Being carried out, and so not ready.
    bool isApplying = false;
    float cooldown = 0;
    /// What this and the two values mean is up to each skill.
    float cooldown2 = 0;
    float value_1 = 5;
    float value_2 = 0;
    float range = 250;
    int hitCount = 1;
    /// When the running cooldown began.
    float lastActivateTime = 0;
    int currentLevel = 1;
    std::string skillCode;
    /// From `Initialize` until `OnSkillEnd`.
    bool hasInitialize = false;
    float lastActivateAttemp = 0;
    float activateAttempInterval = 10;

private:
    float Hastened(float seconds) const;
    float GetCooldownElapsed() const;
};

}  // namespace Orbisvale
