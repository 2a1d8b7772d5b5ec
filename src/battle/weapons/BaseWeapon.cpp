/*
 * Keeps the state of one weapon's attack cycle, with the checks and helpers its subclasses build
 * on. TryToAttack asks CanAttack and then calls Attack, which sets isAttacking; EndAttack clears
 * it and stamps lastAttackTime, from which IsReady measures the cooldown. Initialize comes before
 * LoadWeaponData, because the latter takes the range from the table only if the owner is already
 * known to be a player. OnWeaponDestroy drops the owner, the table row and the callbacks.
 */
#include "battle/weapons/BaseWeapon.h"

#include <algorithm>

#include "battle/characters/PlayerControl.h"
#include "battle/controller/BattleController.h"
#include "battle/enemies/EnemyControl.h"
#include "content/ConfigManager.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/Registration.h"
#include "skills/hits/Tags.h"

using namespace Engine;

namespace Orbisvale {
namespace {

/// The floor is looked for this far above and below an effect, which then lies this high over it.
constexpr float kFloorReach = 5;
constexpr float kHeightOverFloor = 0.25f;

}  // namespace

ENGINE_COMPONENT(BaseWeapon);

void BaseWeapon::Describe(Fields<BaseWeapon>& fields) {
    fields.Add("weaponVFX", &BaseWeapon::weaponVFX).Add("bStopToAttack", &BaseWeapon::bStopToAttack);
    fields.Add("canBeDisrupted", &BaseWeapon::canBeDisrupted).Add("hitPushStrength", &BaseWeapon::hitPushStrength);
    fields.Add("grounedHitEffect", &BaseWeapon::grounedHitEffect);
    fields.Add("fDistanceToAttack", &BaseWeapon::fDistanceToAttack);
}

void BaseWeapon::Initialize(BaseCharacter* ownerCharacter) {
    ownerChar = ownerCharacter;
    isAttacking = false;
    lastAttackTime = 0;
    accountCount = 1;
    const auto enemy = ownerChar.As<EnemyControl>();
    if (enemy && enemy->EnemyModel()) fDistanceToAttack = enemy->EnemyModel()->AttackRange();
}

// An unknown ID is still stored in strWeaponID, but the row, name, element and range keep their
// former values.
void BaseWeapon::LoadWeaponData(const std::string& inputWeaponID) {
    if (inputWeaponID.empty()) return;
    strWeaponID = inputWeaponID;
    const auto table = BattleController::ConfigManager().WeaponDatas();
    const auto row = table ? table->GetDataByID(strWeaponID) : nullptr;
    if (!row) return;

    data = row;
    strName = row->Name();
    weaponElement = row->Element();
    if (ownerChar.As<PlayerControl>()) fDistanceToAttack = row->WeaponRange();
}

void BaseWeapon::OnWeaponDestroy() {
    OnAttackBegin_Action = nullptr;
    OnAttackEnd_Action = nullptr;
    ownerChar = nullptr;
    data = nullptr;
}

// AtkSpd is used as a waiting time, so a larger value means slower attacks: with 1.5 and a last
// attack that ended at 10, the cooldown is over from 11.5.
bool BaseWeapon::CanAttack() const {
    return IsReady(ownerChar->AtkSpd());
}

bool BaseWeapon::IsReady(float cooldown) const {
    return cooldown <= Time::Now() - lastAttackTime && !isAttacking && IsPlayerInAttackRange();
}

void BaseWeapon::TryToAttack() {
    // The owner is tested first, because CanAttack dereferences it.
    if (ownerChar && !ownerChar->isDisabled && CanAttack()) Attack();
}

bool BaseWeapon::Attack() {
    isAttacking = true;
    return true;
}

void BaseWeapon::RaiseAttackBegin() const {
    if (OnAttackBegin_Action) OnAttackBegin_Action(bStopToAttack);
}

std::function<void(EAnimationState)> BaseWeapon::AttackEndCallback() {
    return [self = Ref(this)](EAnimationState state) {
        if (self) self->OnAttackAnimationFinished_Handler(state);
    };
}

void BaseWeapon::OnAttackAnimationFinished_Handler(EAnimationState /*animationState*/) {
    EndAttack();
}

// The listener runs with isAttacking already false but lastAttackTime still that of the attack
// before.
void BaseWeapon::EndAttack() {
    isAttacking = false;
    if (OnAttackEnd_Action) OnAttackEnd_Action(bStopToAttack);
    lastAttackTime = Time::Now();
}

int BaseWeapon::AttackCount() const {
    // With accountCount at 1, a modifier of 2 gives 3 shots, and one of -3 gives 1 instead of -2.
    return std::max(1, accountCount + (ownerChar ? ownerChar->projectileCountModify : 0));
}

bool BaseWeapon::IsPlayerInAttackRange() const {
    const auto battle = BattleController::Instance();
    return battle && battle->playerControl() && ownerChar && ownerChar->distanceToPlayer <= fDistanceToAttack;
}

float BaseWeapon::GetOwnerAtkPower(EDamageType damageType) const {
    return ownerChar ? ownerChar->GetAttackPower(damageType) : 0;
}

Vector3 BaseWeapon::PushAwayFromOwner(const BaseCharacter& victim) const {
    // Normalizing drops the distance, so the push is equally strong near and far.
    return Normalized(victim.Position() - ownerChar->Position()) * hitPushStrength;
}

// With nothing in the box the floor is taken to be at height 0, which gives 0.25. A floor node at
// height 2 gives 2.25, and the first collider tagged as floor decides. Colliders without a floor
// among them leave the position as it was.
Vector3 BaseWeapon::GetFloorPosition(Vector3 position) {
    if (!grounedHitEffect) return position;
    if (physicManager.OverlapBox(position, {0, kFloorReach, 0}, {}) == 0) return WithY(position, kHeightOverFloor);

    for (const auto& collider : physicManager.ColliderResults()) {
        const Node& node = *collider->GetNode();
        if (node.tag == Tags::kFloor) return WithY(position, node.Position().y + kHeightOverFloor);
    }
    return position;
}

void BaseWeapon::PlayWeaponVFX(bool isPlay) {
    if (!weaponVFX) return;
    if (isPlay) {
        weaponVFX->Play();
    } else {
        weaponVFX->Stop();
    }
}

}  // namespace Orbisvale
