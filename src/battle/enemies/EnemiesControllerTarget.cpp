/*
 * Chooses the enemy to be targeted and keeps it in `potentialTarget` from one update to the next.
 * In ordinary fighting the grid yields candidates around the hero, and `ConsiderTarget` refreshes
 * the distance of each and lets a nearer one take over. During the map boss fight that choice is
 * skipped and `UpdateMapBoss` decides alone. The range tests read the stored `distanceToPlayer`,
 * so they are only as fresh as the last write to it.
 */
#include "battle/characters/PlayerControl.h"
#include "battle/controller/BattleController.h"
#include "battle/enemies/EnemiesController.h"
#include "battle/enemies/EnemyControl.h"
#include "battle/weapons/BaseWeapon.h"
#include "content/models/WeaponModel.h"

using namespace Engine;

namespace Orbisvale {
namespace {

/// No weapon reaches farther.
constexpr float kTargetQueryRange = 20;

bool IsMiniBoss(const Ref<BaseCharacter>& character) {
    const auto enemy = character.As<EnemyControl>();
    return enemy && enemy->IsBoss();
}

}  // namespace

// Yields the grid's own buffer, which the next query overwrites. The grid works in whole cells, so
// some characters in the list may stand beyond `searchRange`.
const CharacterList& EnemiesController::GetCharactersByRange(Vector3 centerPosition, float searchRange) {
    return spatialGrid.GetNearbyCharacter(centerPosition, searchRange);
}

bool EnemiesController::IsEnemyInRange(const BaseCharacter& enemy, float searchRange) {
    return !enemy.IsDeath() && enemy.distanceToPlayer <= searchRange;
}

void EnemiesController::UpdateNearestEnemyToPlayer(Vector3 playerPosition, ETargetMode targetMode, float searchRange) {
    if (!BattleController::Instance()->IsFightingMapBoss()) ChooseTarget(playerPosition, targetMode, searchRange);

    // Enemies attack by this distance, so those that the choice did not look at need theirs too.
    for (const Ref<EnemyControl>& enemy : enemies) {
        if (enemy) enemy->distanceToPlayer = glm::distance(enemy->Position(), playerPosition);
    }
}

void EnemiesController::ChooseTarget(Vector3 playerPosition, ETargetMode targetMode, float searchRange) {
    const CharacterList& candidates = GetCharactersByRange(playerPosition, kTargetQueryRange);
    // The target held so far is judged by the distance last stored for it. A dead one fails too,
    // whatever its distance.
    if (candidates.empty() || (potentialTarget && !IsEnemyInRange(*potentialTarget, searchRange))) {
        potentialTarget = nullptr;
    }

    if (targetMode == ETargetMode::Boss) {
        for (const Ref<BaseCharacter>& candidate : candidates) {
            if (IsMiniBoss(candidate)) ConsiderTarget(candidate, playerPosition, searchRange);
        }
        if (potentialTarget) return;
    }
    UpdateNearestEnemy(playerPosition, candidates, searchRange);
}

void EnemiesController::UpdateNearestEnemy(Vector3 playerPosition, const CharacterList& potentialTargets,
                                           float searchRange) {
    for (const Ref<BaseCharacter>& candidate : potentialTargets) ConsiderTarget(candidate, playerPosition, searchRange);
}

void EnemiesController::ConsiderTarget(const Ref<BaseCharacter>& candidate, Vector3 playerPosition, float searchRange) {
    candidate->distanceToPlayer = glm::distance(candidate->Position(), playerPosition);
    if (!IsEnemyInRange(*candidate, searchRange)) return;

    // The candidate's distance serves as the range here: a target at 6 loses to a candidate at 5,
    // but stays against another at 6, so ties do not make the target flicker.
    const bool keepsTarget = potentialTarget && IsEnemyInRange(*potentialTarget, candidate->distanceToPlayer);
    if (!keepsTarget) potentialTarget = candidate;
}

/// While the boss fight lasts, the boss is the only target there can be.
void EnemiesController::UpdateMapBoss(Vector3 playerPosition) {
    if (!currentMapBoss) {
        potentialTarget = nullptr;
        return;
    }

    currentMapBoss->UpdateMovement();
    spatialGrid.UpdateCharacterPosition(*currentMapBoss);
    // Measured after the move, so that the reach test below sees the new position. Height is left
    // out, unlike for the other enemies.
    currentMapBoss->distanceToPlayer = glm::length(Flat(currentMapBoss->Position() - playerPosition));

    const float reach = BattleController::Instance()->playerControl()->CurrentWeapon()->Data()->WeaponRange();
    const bool canBeTargeted = currentMapBoss->canBeDamaged && IsEnemyInRange(*currentMapBoss, reach);
    potentialTarget = canBeTargeted ? currentMapBoss : nullptr;
}

}  // namespace Orbisvale
