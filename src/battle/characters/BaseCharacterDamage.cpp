// Hits, healing and death.
#include "battle/characters/AnimatorControl.h"
#include "battle/characters/BaseCharacter.h"
#include "battle/characters/CharacterEffectsControl.h"
#include "battle/characters/PlayerControl.h"
#include "battle/characters/Rolls.h"
#include "battle/controller/BattleController.h"
#include "battle/controller/BattleIndicator.h"
#include "battle/screens/GameScreenViewModel.h"
#include "content/ConfigManager.h"
#include "engine/physics/CharacterController.h"

namespace Orbisvale {
namespace {

/// The defence that halves a hit.
constexpr float kHalvingDefence = 50;
constexpr float kStunSeconds = 0.25f;
constexpr float kCorpseSeconds = 4;
constexpr Engine::Vector3 kIndicatorLift{0, 2.5f, 0};

// A factor of exactly 1 does not count as critical, which matters beyond the damage: TakeDamage
// lets a critical hit skip the evasion roll. A chance of 0.25 succeeds on a roll below 25.
bool RollCritical(const DamageData& hit) {
    if (hit.damageType == EDamageType::Magic) return false;
    return RollPercent() < hit.damageCritChance * 100 && hit.damageCritFactor != 1;
}

/// Whatever hurts the hero is an enemy or a boss, save the hero's own burns and collisions.
std::string DeathReasonOf(const BaseCharacter* attacker) {
    // A missing attacker and one whose row is not an EnemyModel both end in the fallback code.
    const auto* row = attacker ? dynamic_cast<const Data::CMS::EnemyModel*>(attacker->DataCMS().get()) : nullptr;
    return row ? row->Code() : "arch_mage";
}

Engine::Task<Engine::Ref<BattleIndicator>> SpawnIndicator(Engine::Vector3 position) {
    return BattleController::Instance()->GetObjectFromPool<BattleIndicator>(BattleIndicator::kPool, position);
}

Engine::Task<> ShowEvasion(Engine::Vector3 position) {
    if (const auto indicator = co_await SpawnIndicator(position)) indicator->InitializeEvadeIndicator();
}

}  // namespace

// Returns true when the hit gets through to the damage step, and false when the character is
// invincible, evades, is already dead or loses a shield charge instead. The record is passed by
// reference, and overrides may scale it before they call this.
bool BaseCharacter::TakeDamage(DamageData& damageData) {
    if (!canBeDamaged) return false;
    const bool isCritical = RollCritical(damageData);
    // A critical hit cannot be evaded, so the critical roll has to come first.
    if (!isCritical && RollEvasion(damageData)) {
        ShowEvasion(IndicatorPosition(damageData)).Forget();
        return false;
    }
    if (HP() <= 0) return false;
    // One charge swallows the whole hit, however strong, along with its push, its stun and its
    // number. The count drops before the event, so listeners read what is left.
    if (shieldCount > 0) {
        --shieldCount;
        OnCharacterLoseShield.Raise();
        if (shieldCount < 0) shieldCount = 0;
        return false;
    }

    OnOtherCharacterAttack.Raise(damageData.attacker);
    const float damage = FinalDamage(damageData, isCritical ? damageData.damageCritFactor : 1);
    // This may end in Death, yet the steps below still run: the killing blow shows its number, the
    // bar is drawn with the final hit points, and the stun is held back by isDeath.
    if (damage > 0) LoseHitPoints(damage, damageData);
    if (glm::length(damageData.pushForce) > 0) PushChar(damageData.pushForce);
    UpdateHPBar();
    ShowDamageAndStun(damage, damageData).Forget();
    if (characterEffects) characterEffects->PlayHitEffect(true);
    return true;
}

// An evade rate of 0.1 evades on a roll of 10 or less. Magic cannot be evaded.
bool BaseCharacter::RollEvasion(const DamageData& damageData) const {
    if (!damageData.canBeEvaded || damageData.damageType != EDamageType::Physic) return false;
    return RollPercent() <= EvadeRate() * 100;
}

// Defence has diminishing returns: 50 lets half of a hit through, 150 a quarter. An attack of 100
// against a defence of 50, with damageReceivedModify 1.2, an element factor of 1 and a critical
// factor of 2, comes to 2 * (0.5 * 120) = 120. A damage type other than the two below meets no
// defence at all.
float BaseCharacter::FinalDamage(const DamageData& damageData, float critFactor) const {
    float defence = 0;
    if (damageData.damageType == EDamageType::Physic) defence = DefPhysic();
    if (damageData.damageType == EDamageType::Magic) defence = DefMagic();
    const float letThrough = 1 - defence / (defence + kHalvingDefence);

    const auto elements = BattleController::ConfigManager().ElementDatas();
    const float elementFactor = elements->GetInteractionMultiplier(damageData.attackElement, characterElement);
    return critFactor * ((letThrough * (damageData.attackDamage * damageReceivedModify)) * elementFactor);
}

void BaseCharacter::LoseHitPoints(float damage, const DamageData& damageData) {
    // Raised before the subtraction, so listeners still see the hit points from before the hit.
    OnDamageTaken.Raise(damage);
    hp -= damage;
    if (HP() > 0) return;
    // Only the hero's death needs a reason, and it is stored before Death so that it can be read
    // from there on.
    if (dynamic_cast<PlayerControl*>(this)) {
        BattleController::Instance()->GameViewModel()->DeathReason = DeathReasonOf(damageData.attacker);
    }
    Death();
}

Engine::Vector3 BaseCharacter::IndicatorPosition(const DamageData& damageData) const {
    return Position() + damageData.offsetIndicatorPosition + kIndicatorLift;
}

// The record is taken by value because this coroutine can outlive the caller's variable while it
// waits for the pool.
Engine::Task<> BaseCharacter::ShowDamageAndStun(float damage, DamageData damageData) {
    // The stun waits for the number, which is meant: it comes a frame later when the pool has to grow.
    const auto indicator = co_await SpawnIndicator(IndicatorPosition(damageData));
    // The character may be gone after the wait, and then its other members must not be touched.
    // Without an indicator there is no stun either.
    if (!indicator || IsDestroyed()) co_return;
    indicator->InitializeDamageIndicator(damage, distanceToPlayer == 0);

    // Whether it is attacking is judged now, after the wait, not when the hit landed. A hit with a
    // push has already set isDisabled through PushChar, so normally it adds no stun whose timer
    // could clear that flag in mid-push.
    const bool disrupts = IsAnyWeaponAttacking() ? damageData.canDisruptAttack : damageData.canDisruptMovement;
    if (disrupts && !isDeath && !isDisabled) {
        DisableCharacter(kStunSeconds);
        animatorController->PlayAnimationDamaged();
        // That cuts the clip of an attack begun during the wait, which would then never end.
        EndAttacks();
    }
    UpdateDebugText();
}

// healReceivedModify is what a Fire debuff lowers. Surplus healing is cut off at the maximum.
void BaseCharacter::ReceiveHeal(float heal) {
    hp += healReceivedModify * heal;
    if (HP() >= MaxHP()) hp = MaxHP();
    UpdateHPBar();
    UpdateDebugText();
}

void BaseCharacter::Death() {
    hp = 0;
    isDeath = true;
    canUpdate = false;
    // Triggers still pending are dropped first, so that none of them can pull the animator away
    // from the death clip.
    animatorController->ResetAllTrigger();
    animatorController->PlayAnimationDeath();
    if (characterController) characterController->SetEnabled(false);
}

// Takes the way of a killing blow without LoseHitPoints, so no damage event is raised and no death
// reason is set.
void BaseCharacter::Suicide() {
    Death();
    canDropItem = false;
}

void BaseCharacter::Disable() {
    GetNode()->SetActive(false);
}

void BaseCharacter::DisableAfterDeath() {
    CallLater(kCorpseSeconds, [this] { Disable(); });
}

// TakeDamage turns hits away before any roll while the flag is off, so not even an evade indicator
// appears.
void BaseCharacter::BecomeInvincible(float time) {
    canBeDamaged = false;
    CallLater(time, [this] { canBeDamaged = true; });
}

}  // namespace Orbisvale
