/*
 * Gives weapon ultimates their shared frame: taking over the hover weapon, moving its blade,
 * striking enemies and handing the weapon back. BeginUltimate raises the applying and animating
 * flags, and EndUltimate lowers them and restarts the cooldown, so an ultimate has to reach
 * EndUltimate, directly or through ReturnBlade. Damage runs from StrikeArea through CountedBlow to
 * Blow, which builds the hit from the hero's weapon stats.
 */
#include "skills/skills/WeaponSkill.h"

#include "battle/characters/Hits.h"
#include "battle/characters/PlayerControl.h"
#include "battle/weapons/HoverWeapon.h"
#include "content/models/SkillModel.h"
#include "content/models/WeaponModel.h"
#include "engine/scene/Registration.h"
#include "skills/hits/CharacterQueries.h"

ENGINE_COMPONENT(Orbisvale::Skill::WeaponSkill);

using namespace Engine;

namespace Orbisvale::Skill {

void WeaponSkill::Initialize(Ref<BaseCharacter> owner, SkillRow model, std::string code, int skillLevel,
                             float inputLastActivateTime) {
    ActiveSkill::Initialize(std::move(owner), std::move(model), std::move(code), skillLevel, inputLastActivateTime);
    hoverWeapon = ownerChar->CurrentWeapon().As<Weapon::HoverWeapon>();
    HasHoverWeapon();
}

bool WeaponSkill::HasHoverWeapon() const {
    if (!hoverWeapon) Log::Error("No hover weapon!!!");
    return hoverWeapon;
}

void WeaponSkill::DisplayVFX(Vector3 position, Quaternion rotation, Vector3 scale) {
    SpawnVFX(position, rotation, scale).Forget();
}

void WeaponSkill::UpdateSkillStatus(bool isPlayingSkill) {
    if (!HasHoverWeapon()) return;
    isApplying = isPlayingSkill;
    hoverWeapon->SetIsAttacking(isPlayingSkill);
}

// Claims the weapon again on every update for as long as the ultimate applies.
void WeaponSkill::OnUpdate() {
    // An attack that was under way frees the weapon as it ends, in the middle of the ultimate.
    if (isApplying && hoverWeapon) hoverWeapon->SetIsAttacking(true);
}

void WeaponSkill::OnDestroyed() {
    // The flag is cleared as it is read, so a second call finds nothing to stop. The weapon is
    // tested before Anchor(), which dereferences it.
    if (std::exchange(isAnimating, false) && hoverWeapon && Anchor()) Tween::KillAll(Anchor());
}

const Ref<Node>& WeaponSkill::Anchor() const {
    return hoverWeapon->WeaponAnchor();
}

void WeaponSkill::FinishAnchorTweens() const {
    Tween::KillAll(Anchor(), true);
}

Task<bool> WeaponSkill::Outlasts(Wait wait) {
    // The skill can be destroyed while this is suspended, so callers must check the result before
    // they touch the weapon again.
    co_await wait;
    co_return !IsDestroyed();
}

void WeaponSkill::BeginUltimate(std::function<void()> onOwnerClipEnd) {
    UpdateSkillStatus(true);
    isAnimating = true;
    UpdateOwnerAnim(true, std::move(onOwnerClipEnd));
}

void WeaponSkill::EndUltimate() {
    UpdateSkillStatus(false);
    isAnimating = false;
    RestartCooldown();
}

void WeaponSkill::ReturnBlade(float seconds) {
    Tween::LocalMove(Anchor(), kZero, seconds).OnComplete([self = Ref(this)] {
        if (self) self->EndUltimate();
    });
}

void WeaponSkill::ShowVFXAtBlade() {
    DisplayVFX(Anchor()->Position(), Quaternion(), kZero);
}

float WeaponSkill::WeaponRange() const {
    return hoverWeapon->Data() ? hoverWeapon->Data()->WeaponRange() : 0;
}

Vector3 WeaponSkill::PointAhead(float distance) const {
    return ownerChar->Position() + ownerChar->CurrentWeaponForward() * distance;
}

bool WeaponSkill::Blow(BaseCharacter& target, float factor) {
    const auto hero = ownerChar.As<PlayerControl>();
    // Weapon power and critical stats come from PlayerControl, so a skill with any other owner
    // deals no blow.
    if (!hero || target.IsDeath()) return false;
    DamageData hit = MakeHit(hero->GetWeaponAttackPower(skillDataCMS->DamageType()) * factor);
    hit.damageCritChance = hero->WeaponModifyCritRate();
    hit.damageCritFactor = hero->WeaponModifyCritDamage();
    return StrikeWithElement(target, hit);
}

void WeaponSkill::CountedBlow(BaseCharacter& target, float factor) {
    if (!Blow(target, factor)) return;
    ++EnemyHitCount;
    // Blow refuses targets that are already dead, so a target found dead here died during this
    // blow and is counted as a kill once.
    if (target.IsDeath()) ++EnemyKillCount;
}

void WeaponSkill::StrikeArea(Vector3 center, float factor, const BaseCharacter* spared) {
    Common::ForEachCharacterIn(physicManager, center, range, ownerChar, [&](BaseCharacter& victim) {
        // Compared by address; the default null matches no victim, so nobody is spared.
        if (&victim != spared) CountedBlow(victim, factor);
    });
}

}  // namespace Orbisvale::Skill
