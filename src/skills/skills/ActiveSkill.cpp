/*
 * Ties a skill's blow to its owner's animation. Activated starts the clip, shows the hit box,
 * waits one fixed step, then shows the effect and deals the damage, and its task completes when
 * the clip ends. The clip's callback hides the hit box and starts the cooldown, so the skill
 * counts as applying for the whole clip. DisplayVFX and DealDamage start detached tasks and return
 * without waiting for them, so StrikeHitBox has to check again that the skill still runs.
 */
#include "skills/skills/ActiveSkill.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/characters/AnimatorControl.h"
#include "battle/characters/BaseCharacter.h"
#include "battle/controller/BattleController.h"
#include "content/models/SkillModel.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/Registration.h"
#include "skills/hits/BaseHitBox.h"

ENGINE_COMPONENT(Orbisvale::Skill::ActiveSkill);

using namespace Engine;

namespace Orbisvale::Skill {
namespace {

constexpr std::string_view kFrostNova = "TAL-06";
constexpr std::string_view kDawnfireArc = "TAL-07";

}  // namespace

void ActiveSkill::Describe(Fields<ActiveSkill>& fields) {
    fields.Inherit<BaseSkill>();
    fields.Add("hitbox", &ActiveSkill::hitbox).Add("vfx", &ActiveSkill::vfx);
}

void ActiveSkill::Initialize(Ref<BaseCharacter> owner, SkillRow model, std::string code, int skillLevel,
                             float inputLastActivateTime) {
    BaseSkill::Initialize(std::move(owner), std::move(model), std::move(code), skillLevel, inputLastActivateTime);
    if (hitbox) {
        // The owner, the range and the hit count are read from members, so the base class has to
        // be initialised first.
        hitbox->Initialize(ownerChar, range, hitCount);
        hitbox->Hide();
    }
    if (vfx) BattleController::Instance()->AddToPoolIfNeeded(vfx->GetNode());

    skillType = ESkillType::Active;
    // A hair more than the cooldown, so that rounding cannot leave it short of ready.
    lastActivateTime = std::nextafter(Time::Now() - FinalCooldown(), -std::numeric_limits<float>::infinity());
}

Task<bool> ActiveSkill::Activated() {
    isApplying = true;
    CompletionSource<bool> clipEnd;
    // The task has to be taken before the source is moved into the callback below.
    const Task<bool> finished = clipEnd.GetTask();
    UpdateOwnerAnim(true, [this, clipEnd = std::move(clipEnd)] {
        isApplying = false;
        if (hitbox) hitbox->Hide();
        RestartCooldown();
        clipEnd.TrySetResult(true);
    });

    // DisplayVFX is later given this rotation, so the effect faces where the weapon pointed at the
    // start of the clip.
    GetNode()->SetRotation(LookRotation(ownerChar->CurrentWeaponForward()));
    if (skillCode == kFrostNova || skillCode == kDawnfireArc) PlaySound(skillCode);
    if (hitbox) hitbox->Show();
    if (ownerVFXObj) ownerVFXObj->SetActive(true);

    // The hit box learns of its contacts in the next step.
    co_await Wait::FixedStep();
    DisplayVFX(ownerChar->Position(), GetNode()->Rotation(), kZero);
    DealDamage();
    // The blow has been started by now, but the caller is held until the clip's callback has run.
    co_return co_await finished;
}

void ActiveSkill::UpdateOwnerAnim(bool isActive, std::function<void()> onAnimFinished) {
    if (!isActive) return;
    Character::AnimatorControl::EndCallback callback;
    if (onAnimFinished) {
        // The callback from Activated holds a bare `this`, so it may run only while the skill
        // still exists.
        callback = [self = Ref(this), onAnimFinished = std::move(onAnimFinished)](EAnimationState) {
            if (self) onAnimFinished();
        };
    }
    ownerChar->AnimatorController()->PlayAnimationSkill(std::move(callback));
}

void ActiveSkill::DisplayVFX(Vector3 position, Quaternion rotation, Vector3 scale) {
    ShowTintedVFX(position, rotation, scale).Forget();
}

Task<> ActiveSkill::ShowTintedVFX(Vector3 position, Quaternion rotation, Vector3 scale) {
    // SpawnVFX gives null when there is no `vfx` or the pool delivers nothing, and then there is
    // nothing to tint.
    if (const auto effect = co_await SpawnVFX(position, rotation, scale)) SetColorByElement(*effect);
}

Task<Ref<ParticleEffect>> ActiveSkill::SpawnVFX(Vector3 position, Quaternion rotation, Vector3 scale) {
    if (!vfx) co_return nullptr;
    const auto effect =
        co_await BattleController::Instance()->GetObjectFromPool<ParticleEffect>(vfx->GetNode(), position, rotation);
    if (!effect) co_return nullptr;
    // The squared length is compared, so a scale shorter than 0.00001 counts as zero. Activated
    // passes zero and so keeps the effect's own size.
    if (SqrLength(scale) >= 1e-10f) effect->GetNode()->SetLocalScale(scale);
    effect->GetNode()->SetActive(true);
    co_return effect;
}

Task<bool> ActiveSkill::CheckTargetInRange(Ref<BaseCharacter> baseCharacter) {
    if (!hitbox) co_return false;
    const auto covered = co_await hitbox->GetHitCharacters();
    co_return std::ranges::find(covered, baseCharacter) != covered.end();
}

void ActiveSkill::DealDamage() {
    if (hitbox) StrikeHitBox().Forget();
}

Task<> ActiveSkill::StrikeHitBox() {
    // Worked out before the wait, so the attack power at the moment of the blow counts. A power of
    // 50 with a `value_1` of 1.2 gives 60.
    const float damage = ownerChar->GetAttackPower(skillDataCMS->DamageType()) * value_1;
    const auto targets = co_await hitbox->GetHitCharacters();
    // The skill may have ended while the hit box gathered its targets.
    if (!hasInitialize) co_return;

    // Everyone covered is counted, even those whom the blow then misses.
    EnemyHitCount = static_cast<int>(targets.size());
    EnemyKillCount = 0;
    for (const auto& target : targets) {
        if (!target) continue;
        DamageData hit = MakeHit(damage);
        hit.damageCritChance = ownerChar->CritRate();
        hit.damageCritFactor = ownerChar->CritDamage();
        if (target->TakeDamage(hit)) target->TakeElementEffectWithoutResist(hit.attackElement);
        if (target->IsDeath()) ++EnemyKillCount;
    }
    // A second pass, so that all damage is dealt and the kills are counted before any talent
    // effect is applied. The dead receive none.
    for (const auto& target : targets) {
        if (target && !target->IsDeath()) ApplyTalentEffect(*target);
    }
}

/// These reach also those whom the blow missed.
void ActiveSkill::ApplyTalentEffect(BaseCharacter& target) {
    const EElement element = skillDataCMS->SkillElement();
    if (skillCode == kFrostNova) {
        target.ReceiveStatEffect(ECharacterStats::MoveSpd, value_2, cooldown2);
        const auto chance = EffectSetting("elemental_effect_chance");
        // A chance of 0.25 gives 25, which beats the rolls 0 to 24. The comparison is strict, so a
        // chance of 0 never succeeds.
        if (chance && *chance * 100 > static_cast<float>(Random::Range(0, 100))) {
            target.TakeElementEffectWithoutResist(element);
        }
    } else if (skillCode == kDawnfireArc) {
        target.TakeElementEffectWithoutResist(element);
    }
}

}  // namespace Orbisvale::Skill
