/*
 * Steers an enemy around the hero once its weapon's attack distance is reached. Each
 * `UpdateMovement` first settles whether it is orbiting, then starts or advances the orbit, and
 * only then runs the inherited movement. The orbit yields just a direction, which
 * `GetMoveDirection` hands out in place of the path's.
 */
#include "battle/enemies/GunCrawlerControl.h"

#include <algorithm>
#include <cmath>

#include "battle/characters/AnimatorControl.h"
#include "battle/controller/BattleController.h"
#include "battle/weapons/BaseWeapon.h"
#include "engine/core/Random.h"
#include "engine/scene/Registration.h"

namespace Orbisvale {

using namespace Engine;

namespace {

/// For each unit that it could walk: how far it turns about the hero, and how much closer it comes.
constexpr float kDegreesPerUnit = 2;
constexpr float kInwardPerUnit = 0.5f;

}  // namespace

ENGINE_COMPONENT(GunCrawlerControl);

void GunCrawlerControl::UpdateMovement() {
    if (!canUpdate) return;
    // The exchange keeps the previous state, so the angle and radius are taken from the real
    // position only on entering the range, and again after each time it was left.
    const bool wasOrbiting = std::exchange(isOrbiting, distanceToPlayer <= CurrentWeapon()->DistanceToAttack());
    if (isOrbiting) wasOrbiting ? UpdateOrbit() : StartOrbit();
    EnemyControl::UpdateMovement();
}

void GunCrawlerControl::StartOrbit() {
    const Vector3 fromPlayer = Position() - PlayerPosition();
    // With the hero at the origin, a crawler at (0, 0, 5) starts at 90 degrees with a radius of 5.
    currentAngle = glm::degrees(std::atan2(fromPlayer.z, fromPlayer.x));
    PickDirection();
    SetOrbitRadius(glm::length(fromPlayer));
}

void GunCrawlerControl::UpdateOrbit() {
    if (!BattleController::Instance()->playerControl()) return;
    lastTimeDirectionChange -= Time::kFixedDelta;
    if (lastTimeDirectionChange <= 0) PickDirection();

    // A stride of 0.1 turns the goal by 0.2 degrees and draws it in by 0.05.
    const float stride = MoveSpeed() * Time::kFixedDelta;
    currentAngle += kDegreesPerUnit * stride * direction;
    SetOrbitRadius(orbitRadius - kInwardPerUnit * stride);

    const float angle = glm::radians(currentAngle);
    // The goal moves with the hero. The crawler only heads for it, so it may trail behind the
    // circle.
    const Vector3 goal = PlayerPosition() + Vector3(std::cos(angle), 0, std::sin(angle)) * orbitRadius;
    orbitMoveDirection = Normalized(Flat(goal - Position()));
}

void GunCrawlerControl::PickDirection() {
    direction = Random::Range(0, 2) == 1 ? 1.0f : -1.0f;
    lastTimeDirectionChange = timeBetweenDirectionChange;
}

void GunCrawlerControl::SetOrbitRadius(float radius) {
    // With an attack distance of 8 the radius stops at 4. A crawler that starts at 3 gets a goal
    // at 4 and so moves outward.
    orbitRadius = std::max(radius, CurrentWeapon()->DistanceToAttack() / 2);
}

Vector3 GunCrawlerControl::GetMoveDirection(Vector3 targetPosition) {
    return isOrbiting ? orbitMoveDirection : EnemyControl::GetMoveDirection(targetPosition);
}

bool GunCrawlerControl::CanWeaponAttack() const {
    // Asks for readiness, not mere range as the base does; otherwise the crawler would stand still
    // all the time that it should circle.
    return std::ranges::any_of(weaponLists, [](const auto& weapon) { return weapon->CanAttack(); });
}

void GunCrawlerControl::MoveWithCurrentDirection() {
    EnemyControl::MoveWithCurrentDirection();
    // Must follow the base call, which picks an animation of its own.
    if (isOrbiting) animatorController->PlayAnimationMoveSideway(glm::length(moveDirection));
}

void GunCrawlerControl::UpdateRotation() {
    isOrbiting ? TurnModelToward(FlatDirectionToPlayer()) : EnemyControl::UpdateRotation();
}

}  // namespace Orbisvale
