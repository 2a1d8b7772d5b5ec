// Walking, turning, being pushed, and seeing the hero.
#include <algorithm>

#include "battle/characters/AnimatorControl.h"
#include "battle/characters/BaseCharacter.h"
#include "battle/characters/PlayerControl.h"
#include "battle/controller/BattleController.h"
#include "battle/weapons/BaseWeapon.h"
#include "engine/physics/CharacterController.h"
#include "skills/hits/PhysicManager.h"
#include "skills/hits/Tags.h"

namespace Orbisvale {
namespace {

using Engine::Vector3;

/// A push is measured in frames of this rate, so that it covers the same way at any other.
constexpr float kPushFramesPerSecond = 60;
constexpr float kTurnsPerSecond = 10;

}  // namespace

// Works out canUpdate afresh. UpdateMovement and UpdateAutoSkill read it, and UpdateMovement may
// clear it, so this has to run ahead of them in each step.
void BaseCharacter::CheckForUpdate() {
    if (isDisabled) {
        canUpdate = false;
        animatorController->PlayAnimationMove(0, 0);
        return;
    }
    // Both conditions are needed: a weapon that can attack on the move does not hold its owner in
    // place.
    const auto holdsOwner = [](const auto& weapon) { return weapon->IsAttacking() && weapon->StopToAttack(); };
    canUpdate = !isDeath && std::ranges::none_of(weaponLists, holdsOwner);
}

void BaseCharacter::UpdateMovement() {
    if (!canUpdate) return;
    // A distance of exactly 0 marks the hero. A negative distance passes neither test below, so
    // such a character stands still.
    const bool isHero = distanceToPlayer == 0;
    if (isHero || (distanceToPlayer > 0 && distanceToPlayer >= fMinDistanceToMove)) {
        MoveWithCurrentDirection();
        UpdateRotation();
        return;
    }
    // Only a walk is stopped; another clip, such as an attack, is left to play on.
    if (animatorController->CurrentAnimationState() == EAnimationState::Move) {
        animatorController->PlayAnimationMove(0, 0);
    }
    canUpdate = false;
}

void BaseCharacter::MoveWithCurrentDirection() {
    // Walking and the pull to the ground go into a single Move, so a character that stands still
    // gets neither.
    if (!IsZero(moveDirection) && characterController) characterController->Move(MoveDistance() + kGroundPull);
    animatorController->PlayAnimationMove(glm::length(moveDirection));
}

void BaseCharacter::SetMoveDirection(Vector3 direction) {
    if (!isDeath) moveDirection = direction;
}

void BaseCharacter::StopMove() {
    moveDirection = Engine::kZero;
    animatorController->PlayAnimationMove(0, 0);
}

const Engine::Ref<Engine::Node>& BaseCharacter::Model() const {
    return animatorController->GetNode();
}

// Covers a fixed share of the remaining turn in each fixed step, so the turn slows as it nears the
// goal. With a step of 0.02 seconds the share would be 0.02 * 10 = 0.2.
void BaseCharacter::TurnModelToward(Vector3 goal) {
    const Vector3 forward = Model()->Forward();
    if (IsZero(goal - forward)) return;
    const Vector3 turned = Engine::Lerp(forward, goal, Engine::Time::kFixedDelta * kTurnsPerSecond);
    Model()->SetRotation(Engine::LookRotation(turned));
}

// The direction is the strength of the push per frame at the start, flattened and eased down to
// zero over the time given. A new push replaces one under way, and isDisabled holds the character
// until the new one completes.
void BaseCharacter::PushChar(Vector3 direction, float time) {
    pushAwayTweener.Kill();
    isDisabled = true;
    const auto move = [this](Vector3 perFrame) {
        // The node can be switched off while the tween still runs.
        if (!GetNode()->IsSwitchedOn() || !characterController) return;
        // Scales the strength to the real frame: at 30 frames a second the factor is 2, at 120 it
        // is 0.5.
        characterController->Move(perFrame * (Engine::Time::Delta() * kPushFramesPerSecond));
    };
    pushAwayTweener = Engine::Tween::Value(this, Engine::Flat(direction), Engine::kZero, time, move).OnComplete([this] {
        isDisabled = false;
        pushAwayTweener = {};
    });
}

// Turns a total way into the starting strength that PushChar wants. For 0.5 seconds the strengths
// add up to 0.5 * 60 / 3 - 0.5 = 9.5, so a way of 1.9 starts at 0.2 per frame.
void BaseCharacter::PushCharBy(Vector3 displacement, float time) {
    // Over n frames the eased strengths (1 - k/n)^2 add up to n/3 - 1/2, very nearly.
    const float strengthsCovered = time * kPushFramesPerSecond / 3 - 0.5f;
    // Very short times would give a sum near or below zero, as 0.025 seconds gives exactly 0; the
    // floor of 1 keeps the division sound.
    PushChar(displacement / std::max(strengthsCovered, 1.0f), time);
}

void BaseCharacter::DisableCharacter(float delayTime) {
    isDisabled = true;
    CallLater(delayTime, [this] { isDisabled = false; });
}

Vector3 BaseCharacter::PlayerPosition() {
    return BattleController::Instance()->playerControl()->Position();
}

Vector3 BaseCharacter::FlatDirectionToPlayer() const {
    return Engine::Normalized(Engine::Flat(PlayerPosition() - Position()));
}

// Sweeps a sphere toward the hero and looks for anything in between. The cast may reach past the
// hero, so a hit blocks the view only if its node lies nearer than the hero does. What counts is
// the node's position on the ground plane, not the point of contact. Without a physicManager
// nothing is seen.
bool BaseCharacter::HasLineOfSightToPlayer(std::span<const Engine::Ref<Engine::Node>> ignoreObjs, float radius,
                                           float castDistance) {
    if (!physicManager) return false;
    const auto flatDistanceTo = [&](Vector3 point) { return glm::length(Engine::Flat(point - Position())); };
    const float distanceToHero = flatDistanceTo(PlayerPosition());

    physicManager->SphereCastAll(Position(), radius, FlatDirectionToPlayer(), castDistance);
    return std::ranges::none_of(physicManager->RaycastResults(), [&](const Engine::CastHit& hit) {
        if (!hit.collider) return false;
        const auto& node = hit.collider->GetNode();
        if (node->tag == Tags::kPlayer || std::ranges::find(ignoreObjs, node) != ignoreObjs.end()) return false;
        return flatDistanceTo(node->Position()) < distanceToHero;
    });
}

}  // namespace Orbisvale
