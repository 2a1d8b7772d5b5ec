// An enemy's life: its stats, attacks, death and drops.
#include "battle/enemies/EnemyControl.h"

#include <algorithm>

#include "battle/characters/AnimatorControl.h"
#include "battle/characters/Rolls.h"
#include "battle/controller/BattleController.h"
#include "battle/screens/GameScreenViewModel.h"
#include "battle/weapons/BaseWeapon.h"
#include "content/ConfigManager.h"
#include "engine/navigation/PathAgent.h"
#include "engine/scene/Registration.h"

using namespace Orbisvale;

namespace {

constexpr float kElitePower = 1.5f;
constexpr float kEliteSpeed = 1.25f;
constexpr float kEliteScale = 1.2f;
/// What each miss adds to a reward's chance, and the most that misses can add.
constexpr float kDropBonusPerMiss = 0.0005f;
constexpr float kHighestDropBonus = 0.1f;

}  // namespace

ENGINE_COMPONENT(EnemyControl);

void EnemyControl::Describe(Engine::Fields<EnemyControl>& fields) {
    fields.Inherit<BaseCharacter>();
    fields.Add("avoidanceRadius", &EnemyControl::avoidanceRadius).Add("agentLayer", &EnemyControl::agentLayer);
    fields.Add("seeker", &EnemyControl::seeker).Add("polygonCount", &EnemyControl::polygonCount);
    fields.Add("dropItemOffset", &EnemyControl::dropItemOffset);
    fields.Add("hitDetectPosition", &EnemyControl::hitDetectPosition);
}

// The base goes first, since the loop binds only the weapons that are in `weaponLists` by then.
// The handlers are virtual and called through `self`, so a subclass's override is the one that
// runs.
Engine::Task<> EnemyControl::Initialize(ContentRow row) {
    const Engine::Task<> done = BaseCharacter::Initialize(std::move(row));
    const Engine::Ref self(this);
    for (const auto& weapon : weaponLists) {
        weapon->OnAttackBegin_Action = [self](bool stopToAttack) { self->OnAttackBegin_Handler(stopToAttack); };
        weapon->OnAttackEnd_Action = [self](bool stopToAttack) { self->OnAttackEnd_Handler(stopToAttack); };
    }
    // A missing row is logged but does not stop the enemy: `IsBoss` then answers false,
    // `UpgradeToElite` does nothing and no rewards drop.
    if (!enemyModel) Engine::Log::Error("Can't get enemy data!!!");
    return done;
}

void EnemyControl::ResetCharacter() {
    BaseCharacter::ResetCharacter();
    ClearPath();
    ShowSignsOfLife(true);
    if (ordinaryScale) GetNode()->SetLocalScale(*ordinaryScale);
    // Emptied so that the next upgrade records the scale afresh.
    ordinaryScale.reset();
}

void EnemyControl::OnDestroyCharacter() {
    BaseCharacter::OnDestroyCharacter();
    ClearPath();
}

void EnemyControl::LoadData(const ContentRow& row) {
    const auto enemy = std::dynamic_pointer_cast<Data::CMS::EnemyModel>(row);
    // A row of another type changes nothing, and `enemyModel` keeps what it held.
    if (!enemy) return;
    dataCMS = enemyModel = enemy;
    LoadEnemyStats(*enemy);
    characterAtkType = enemy->DamageType();
    xpDrop = enemy->XpDrop();

    // Starts from an empty set, so skills of an earlier load do not pile up. Their setup is not
    // awaited, and may still be going on when this returns.
    characterSkills.emplace();
    for (const std::string& skillId : enemy->SkillIDs()) SetupSkill("Skill/Enemies", skillId).Forget();
}

void EnemyControl::UpgradeToElite() {
    if (!enemyModel) return;
    // Power is worked out again from the row, not from the current stats, so a second call does
    // not multiply it twice. The same holds for speed: a row speed of 4 and a scaler of 1.2 give 4
    // * 1.25 * 1.2 = 6.
    LoadEnemyPower(*enemyModel, kElitePower);
    // Only an elite's speed grows with the difficulty.
    baseMoveSpd = enemyModel->MovementSpeed() * kEliteSpeed * BattleController::Instance()->EnemyWaveScaler();
    // Recorded only once per life; otherwise a second upgrade would take the elite scale for the
    // ordinary one, and `ResetCharacter` would restore that.
    if (!ordinaryScale) ordinaryScale = GetNode()->LocalScale();
    GetNode()->SetLocalScale(Engine::Vector3(kEliteScale));
    UpdateDebugText();
}

bool EnemyControl::IsBoss() const {
    return enemyModel && enemyModel->IsBoss();
}

void EnemyControl::UpdateDebugText() {
    ShowDebugText(enemyModel ? enemyModel->Name() + '\n' : "");
}

// Null for an enemy without weapons; otherwise the first in the list, even if another one is
// attacking.
Engine::Ref<BaseWeapon> EnemyControl::CurrentWeapon() const {
    return weaponLists.empty() ? nullptr : weaponLists.front();
}

bool EnemyControl::IsPlayerInAnyRange() const {
    return std::ranges::any_of(weaponLists, [](const auto& weapon) { return weapon->IsPlayerInAttackRange(); });
}

void EnemyControl::UpdateAttack() {
    for (const auto& weapon : weaponLists) weapon->TryToAttack();
}

void EnemyControl::CorrectRotationBeforeAttack() {
    // The hero's point is brought to the model's own height, so the model turns without tilting up
    // or down.
    Model()->LookAt(Engine::WithY(PlayerPosition(), Model()->Position().y));
}

void EnemyControl::OnAttackBegin_Handler(bool stopToAttack) {
    // A weapon that can attack on the move leaves both the animation and `canUpdate` alone.
    if (!stopToAttack) return;
    animatorController->PlayAnimationAttack();
    canUpdate = false;
}

bool EnemyControl::TakeDamage(DamageData& damageData) {
    // One weapon that cannot be disrupted protects the attacks of all. The flag is cleared in the
    // caller's own `damageData`, before the base sees it, and read again only if the damage was
    // taken.
    if (!std::ranges::all_of(weaponLists, [](const auto& weapon) { return weapon->CanBeDisrupted(); })) {
        damageData.canDisruptAttack = false;
    }
    if (!BaseCharacter::TakeDamage(damageData)) return false;
    if (damageData.canDisruptAttack) EndAttacks();
    return true;
}

void EnemyControl::Death() {
    BaseCharacter::Death();
    const auto& screen = BattleController::Instance()->GameViewModel();
    ++screen->killCount;
    screen->UpdateKillCount();
    // Undone by `ResetCharacter` when the enemy is used again.
    ShowSignsOfLife(false);
    DisableAfterDeath();
}

// Every call rolls anew and changes the battle's limits and bonuses, so it should be called once
// per death.
std::vector<std::string> EnemyControl::GetDropItemID() {
    if (!enemyModel) return {};
    const auto battle = BattleController::Instance();

    // The limits are read before any roll, so two rewards of one item can both drop when only one more was allowed.
    Data::CMS::Rows<Data::CMS::DropRewardModel> candidates;
    for (const std::string& id : enemyModel->DropRewardIDs()) {
        auto reward = BattleController::ConfigManager().DropRewardDatas()->GetDataByID(id);
        // Two drops of one item can take its limit below zero, hence the test for more than zero.
        if (reward && battle->RewardLimit.ValueOr(reward->ItemID()) > 0) candidates.push_back(std::move(reward));
    }

    std::vector<std::string> dropped;
    for (const auto& reward : candidates) {
        // The bonus belongs to the battle and goes by reward, not by item, so misses add up across
        // all enemies that offer this reward.
        float& bonus = battle->RewardBonusDropRate[reward->ID()];
        // Rates are fractions and the roll is in percent: a rate of 0.02 after 40 misses has a
        // bonus of 0.02 and drops on a roll of 4 or less. The bonus stops growing after 200
        // misses.
        if (RollPercent() <= (reward->Rate() + bonus) * 100) {
            dropped.push_back(reward->ID());
            --battle->RewardLimit[reward->ItemID()];
            bonus = 0;
        } else {
            bonus = std::min(bonus + kDropBonusPerMiss, kHighestDropBonus);
        }
    }
    return dropped;
}
