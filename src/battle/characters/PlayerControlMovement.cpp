// Steering the hero, turning the model, and walking into enemies.
#include <cmath>

#include "battle/characters/AnimatorControl.h"
#include "battle/characters/MapBossControl.h"
#include "battle/characters/PlayerControl.h"
#include "battle/controller/BattleController.h"
#include "battle/enemies/EnemyControl.h"
#include "battle/weapons/HoverWeaponControl.h"
#include "engine/input/InputAction.h"
#include "skills/hits/PhysicManager.h"

namespace Orbisvale {
namespace {

using Engine::Vector3;

constexpr float kBossTouchRadius = 0.5f;
// Shorter than the default half second between turns, so one turn can finish before the next
// begins.
constexpr float kTurnSeconds = 0.25f;
/// Of the attack power of whatever the hero walks into.
constexpr float kContactDamageShare = 0.25f;
constexpr float kContactGraceSeconds = 1;

/// The values of the hero's animator's "direction".
enum EStride { Ahead = 0, Back = 1, Right = 2, Left = 3, AheadRight = 4, AheadLeft = 5 };

}  // namespace

void PlayerControl::OnMove(const Engine::ActionEvent& input) {
    const bool isBlocked = BattleController::Instance()->IsInCheatingMenu;
    // The stick's y becomes z, as the hero walks on the ground plane. While the cheat menu is
    // open, any input stops the hero.
    SetMoveDirection(isBlocked ? Engine::kZero : Vector3(input.value.x, 0, input.value.y));
}

void PlayerControl::OnAttack(const Engine::ActionEvent& input) {
    weaponControl->OnAttack(input);
    // Started leaves the flag alone, Performed switches manual aiming on, and any other phase
    // switches it off.
    if (input.phase != Engine::EActionPhase::Started) isManualTargeting = input.IsPerformed();
}

void PlayerControl::SetMoveDirection(Vector3 direction) {
    BaseCharacter::SetMoveDirection(direction);
    // The weapon gets the stored `moveDirection`, not the argument, so the base class has to set
    // it first.
    weaponControl->OnPlayerMove(moveDirection);
}

void PlayerControl::MoveWithCurrentDirection() {
    if (IsWalkingIntoMapBoss()) {
        // The direction is kept: input is only reported when it changes, and the boss may step aside.
        animatorController->PlayAnimationMove(0, Ahead);
        return;
    }
    BaseCharacter::MoveWithCurrentDirection();
    // Only with manual aim can the hero face one way and walk another. Otherwise the model turns
    // towards its movement and the forward stride fits.
    const bool strafes = isManualTargeting && weaponControl;
    const int stride = strafes ? MoveAnimationCode(weaponControl->WeaponForward(), moveDirection) : Ahead;
    animatorController->PlayAnimationMove(glm::length(moveDirection), stride);
}

// Blocks a step only if it would not increase the distance to a boss being touched. At distance 1,
// a step of 0.1 towards it gives 0.9 and is blocked, while a step away gives 1.1 and is allowed,
// so the hero cannot get stuck.
bool PlayerControl::IsWalkingIntoMapBoss() {
    const Vector3 here = Position();
    physicManager->OverlapSphere(here, kBossTouchRadius);
    for (const auto& collider : physicManager->ColliderResults()) {
        const auto boss = collider->GetComponent<Character::MapBossControl>();
        if (!boss) continue;
        if (glm::distance(here + MoveDistance(), boss->Position()) <= glm::distance(here, boss->Position()))
            return true;
    }
    return false;
}

int PlayerControl::MoveAnimationCode(Vector3 aim, Vector3 move) {
    // The sign tells the side and the size tells how far the walk departs from the aim: 20 degrees
    // is Ahead, 45 AheadRight, 90 Right, -90 Left and 150 Back.
    const float angle = Engine::SignedAngle(aim, move, Engine::kUp);
    const float size = std::abs(angle);
    if (size >= 120) return Back;
    if (size > 60) return angle > 0 ? Right : Left;
    if (size > 30 && size < 60) return angle > 0 ? AheadRight : AheadLeft;
    return Ahead;
}

void PlayerControl::UpdateRotation() {
    if (!canUpdate) return;
    // The weapon is turned on each call, while the model below turns only at intervals.
    weaponControl->UpdateRotation();
    const Vector3 look = Engine::Flat(isManualTargeting ? weaponControl->WeaponForward() : moveDirection);
    // Without a direction the model keeps its facing. The time is stored only when a turn starts,
    // so standing still does not delay the next one.
    if (IsZero(look) || Engine::Time::Now() - lastCheckRotation < timeCheckRotation) return;
    lastCheckRotation = Engine::Time::Now();
    turn.Start(Model(), Engine::LookRotation(look), kTurnSeconds);
}

void PlayerControl::OnControllerHit(const Engine::ControllerHit& hit) {
    // Leaving here while invulnerable also means that lasting contact does not renew the grace
    // time; it runs out and the next touch hurts again.
    if (!canBeDamaged || !hit.collider) return;
    const auto other = hit.collider->GetComponent<BaseCharacter>();
    if (!other.As<EnemyControl>() && !other.As<Character::MapBossControl>()) return;

    const EDamageType type = other->CharacterAtkType();
    // `GetAttackPower` is not asked about Both; such a contact carries an attack damage of 0.
    // Otherwise an attack power of 40 gives a contact damage of 10.
    const float power = type == EDamageType::Both ? 0 : other->GetAttackPower(type);
    DamageData contact{.attacker = this,
                       .attackDamage = kContactDamageShare * power,
                       .attackElement = other->CharacterElement(),
                       .damageType = type,
                       .canBeEvaded = false};
    TakeDamage(contact);
    // Follows the hit, whose result is not looked at, so the grace time starts even if no health
    // was lost.
    BecomeInvincible(kContactGraceSeconds);
}

}  // namespace Orbisvale
