/*
 * Finds a free place near the hero and brings one pooled enemy to it. `SpawnEnemy` draws a spot
 * and hands it to `SpawnEnemyAt`, which loads, places and initialises the enemy over several waits
 * before the handler learns of it. The handler doubles as the sign of life: once `OnDestroyed` has
 * emptied it, a spawn still under way ends without a call.
 */
#include "battle/enemies/BaseSpawner.h"

#include <algorithm>

#include "battle/controller/BattleController.h"
#include "battle/enemies/EnemyControl.h"
#include "battle/mode/NavigationUtils.h"
#include "content/ConfigManager.h"
#include "engine/core/Random.h"
#include "skills/hits/PhysicManager.h"

using namespace Engine;

namespace Orbisvale::Spawner {
namespace {

constexpr int kAttempts = 11;
constexpr float kMinSpawnDistance = 20;
constexpr float kMaxSpawnDistance = 40;
constexpr float kMaxSnapDistance = 3;
constexpr float kRoomNeeded = 1;

}  // namespace

BaseSpawner::BaseSpawner(SpawnHandler onSpawnEnemyAction)
    : OnSpawnEnemy(std::move(onSpawnEnemyAction)), physicManager(std::make_unique<Common::PhysicManager>()) {}

// Defined here because the `unique_ptr` needs the whole `PhysicManager` type to delete it, and the
// header only declares that type.
BaseSpawner::~BaseSpawner() = default;

void BaseSpawner::OnDestroyed() {
    StopSpawn();
    Clear();
    OnSpawnEnemy = nullptr;
}

void BaseSpawner::SpawnEnemy(Vector3 playerPosition, std::string spawnID, bool isElte) {
    if (const auto spot = FindSpawnPosition(playerPosition)) SpawnEnemyAt(*spot, std::move(spawnID), isElte).Forget();
}

std::optional<Vector3> BaseSpawner::FindSpawnPosition(Vector3 playerPosition) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // The draw covers a square, so its corners lie too far out: an offset of 35 and 30 is 46
        // units away and fails below, while 25 and 20 is 32 and passes.
        const Vector3 offset{Random::Range(-kMaxSpawnDistance, kMaxSpawnDistance), 0,
                             Random::Range(-kMaxSpawnDistance, kMaxSpawnDistance)};
        Vector3 spot = kZero;
        if (!NavigationUtils::GetNearestNode(playerPosition + offset, spot, kMaxSnapDistance)) continue;

        // Measured from the snapped spot, not from the draw, since snapping can shift it: a draw
        // at 21 units may end up at 18 and is refused.
        const float distance = glm::length(Flat(spot - playerPosition));
        if (distance >= kMinSpawnDistance && distance <= kMaxSpawnDistance && !IsOccupied(spot)) return spot;
    }
    return std::nullopt;
}

bool BaseSpawner::IsOccupied(Vector3 position) {
    physicManager->OverlapSphere(position, kRoomNeeded);
    // Only characters make a spot occupied; other colliders are passed over.
    return std::ranges::any_of(physicManager->ColliderResults(), [](const Ref<Collider>& collider) {
        return collider->GetComponent<BaseCharacter>() != nullptr;
    });
}

Task<Ref<EnemyControl>> BaseSpawner::SpawnEnemyAt(Vector3 position, std::string spawnID, bool isElite) {
    const auto row = BattleController::ConfigManager().EnemyDatas()->GetDataByID(spawnID);
    if (!row) {
        Log::Error("Null enemy model!!! {}", spawnID);
        co_return nullptr;
    }

    const auto battle = BattleController::Instance();
    if (!co_await battle->LoadPoolIfNeeded(row->Code(), "Character/Enemies/" + row->Code())) co_return nullptr;
    const auto enemy = co_await battle->GetObjectFromPool<EnemyControl>(row->Code(), position);
    if (!enemy) co_return nullptr;
    co_await enemy->Initialize(row);
    // The battle may have ended during the waits above. The handler is empty then, and calling an
    // empty `std::function` throws.
    if (IsDestroyed()) co_return nullptr;

    OnSpawnEnemy(enemy);
    if (isElite) enemy->UpgradeToElite();
    co_return enemy;
}

}  // namespace Orbisvale::Spawner
