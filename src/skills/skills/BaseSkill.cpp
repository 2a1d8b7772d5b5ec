/*
 * Keeps the state that skills share and works out the cooldown from one timestamp. Nothing counts
 * down: readiness, remaining time and progress are all derived from `lastActivateTime`, the clock
 * and the hastened cooldown, so a change of haste takes effect at once. `Initialize` must come
 * first, because the haste, effect settings and hits read the owner or the row, and `OnSkillEnd`
 * lets go of both.
 */
#include "skills/skills/BaseSkill.h"

#include "battle/characters/PlayerControl.h"
#include "content/models/SkillModel.h"
#include "engine/core/Text.h"
#include "engine/scene/Registration.h"
#include "framework/audio/SoundService.h"

ENGINE_COMPONENT(Orbisvale::BaseSkill);

using namespace Engine;

namespace Orbisvale {
namespace {

/// Longer before the start of the run than any cooldown lasts.
constexpr float kLongAgo = -1000;

}  // namespace

void BaseSkill::Describe(Fields<BaseSkill>& fields) {
    fields.Add("ownerVFXObj", &BaseSkill::ownerVFXObj);
}

void BaseSkill::Initialize(Ref<BaseCharacter> owner, SkillRow model, std::string code, int skillLevel,
                           float inputLastActivateTime) {
    ownerChar = std::move(owner);
    skillDataCMS = std::move(model);
    isApplying = false;
    // Read while `cooldown` and `lastActivateTime` still hold the old level's numbers; after the
    // assignments below, the old remaining time would be lost.
    const float remaining = inputLastActivateTime > 0 ? GetCooldownRemainTime() : 0;

    cooldown = skillDataCMS->Cooldown();
    cooldown2 = skillDataCMS->Cooldown2();
    range = skillDataCMS->Range();
    value_1 = skillDataCMS->Value();
    value_2 = skillDataCMS->Value2();
    hitCount = skillDataCMS->HitCountMax();
    // Backdates the start so that the new cooldown ends when the old one would have. With 3
    // seconds left, a new cooldown of 10 and the clock at 100, the start becomes 93 and the skill
    // is ready at 103.
    lastActivateTime = remaining > 0 ? remaining + Time::Now() - FinalCooldown() : 0;

    skillCode = std::move(code);
    currentLevel = skillLevel;
    hasInitialize = true;
}

bool BaseSkill::CanApplySkill() const {
    return !isApplying && FinalCooldown() <= Time::Now() - lastActivateTime;
}

// The clamp keeps the remaining time from going negative. After `ResetSkill` the raw difference is
// over 1000 seconds; with a cooldown of 8 it counts as 8, which leaves 0 to wait.
float BaseSkill::GetCooldownElapsed() const {
    return Clamp(Time::Now() - lastActivateTime, 0.0f, FinalCooldown());
}

float BaseSkill::GetCooldownRemainTime() const {
    return FinalCooldown() - GetCooldownElapsed();
}

float BaseSkill::GetCooldownNormalized() const {
    const float length = FinalCooldown();
    return length > 0 ? GetCooldownElapsed() / length : 1;
}

// The rate divides, so a rate of 1.25 turns 10 seconds into 8. Weapon skills use the ultimate's
// rate and the rest use the ordinary one; an owner who is not the hero gets no haste.
float BaseSkill::Hastened(float seconds) const {
    const auto hero = ownerChar.As<PlayerControl>();
    if (!hero) return seconds;
    const bool isUltimate = skillDataCMS->SkillCategory() == ESkillCategory::Weapon;
    return seconds / (isUltimate ? hero->GetUltiReductionRate() : hero->GetSkillReductionRate());
}

Task<bool> BaseSkill::Activated() {
    return Task<bool>::Done(false);
}

void BaseSkill::OnSkillEnd() {
    hasInitialize = false;
    isApplying = false;
    ownerChar = nullptr;
    skillDataCMS = nullptr;
}

void BaseSkill::ResetSkill() {
    isApplying = false;
    lastActivateTime = kLongAgo;
}

std::string BaseSkill::SoundPath(std::string_view name) {
    return SoundService::PathOf(ESoundFx::sfx_HeroSkill, name);
}

void BaseSkill::PlaySound(std::string_view name) {
    SoundService::PlaySoundEffect(SoundPath(name));
}

std::optional<float> BaseSkill::EffectSetting(std::string_view key) const {
    const std::string* text = skillDataCMS->EffectDict().Find(key);
    return text ? Text::ParseFloat(*text) : std::nullopt;
}

DamageData BaseSkill::MakeHit(float damage) const {
    return {.attacker = ownerChar,
            .attackDamage = damage,
            .attackElement = skillDataCMS->SkillElement(),
            .damageType = skillDataCMS->DamageType()};
}

}  // namespace Orbisvale
