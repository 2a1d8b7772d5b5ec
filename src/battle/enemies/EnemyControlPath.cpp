// How an enemy finds its way to the hero.
#include <algorithm>

#include "battle/characters/AnimatorControl.h"
#include "battle/enemies/EnemyControl.h"
#include "engine/navigation/PathAgent.h"

using Engine::Vector3;

namespace {

constexpr float kWaypointReach = 0.3f;

}  // namespace

void EnemyControl::MoveWithCurrentDirection() {
    if (CanWeaponAttack()) {
        animatorController->PlayAnimationMove(0);
    } else {
        BaseCharacter::MoveWithCurrentDirection();
    }
}

void EnemyControl::UpdateRotation() {
    if (!IsPlayerInAnyRange()) TurnModelToward(moveDirection);
}

void EnemyControl::CalculatePath(Vector3 targetPosition) {
    if (!seeker || seeker->IsPending()) return;
    // The agent goes with this node, and drops its request when it does.
    seeker->RequestPath(Position(), targetPosition, [this](const Engine::Path& computed) { OnPathComplete(computed); });
}

void EnemyControl::OnPathComplete(const Engine::Path& computed) {
    if (computed.error) return;
    path = computed.points;

    // The enemy has walked on since it asked: it joins the path after the nearest point of its first half.
    const auto flatDistance = [here = Position()](Vector3 point) {
        return Engine::SqrLength(Engine::Flat(point - here));
    };
    const auto firstHalf = std::span(path).first(path.size() / 2);
    currentWaypoint =
        static_cast<std::size_t>(std::ranges::min_element(firstHalf, {}, flatDistance) - firstHalf.begin());
    if (currentWaypoint + 1 < path.size()) ++currentWaypoint;
}

void EnemyControl::ManuallySetPath(const Engine::Path& computed) {
    path = computed.points;
    currentWaypoint = 1;
}

void EnemyControl::ClearPath() {
    path.clear();
    currentWaypoint = 0;
}

Vector3 EnemyControl::GetMoveDirection(Vector3 targetPosition) {
    const Vector3 here = Position();
    if (currentWaypoint >= path.size()) return Engine::Normalized(targetPosition - here);

    if (glm::length(Engine::Flat(path[currentWaypoint] - here)) < kWaypointReach) ++currentWaypoint;
    const Vector3 next = currentWaypoint < path.size() ? path[currentWaypoint] : targetPosition;
    return Engine::Normalized(Engine::Flat(next - here));
}
