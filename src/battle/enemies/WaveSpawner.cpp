#include "battle/enemies/WaveSpawner.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

using namespace Engine;

namespace Orbisvale::Spawner {

void WaveSpawner::UpdateSpawning(Vector3 playerPosition, bool canInstantiate) {
    if (!IsSpawning() || !currentSpawnData) return;
    if (!CanSpawn()) return StopSpawn();
    if (Time::Now() - lastSpawnTime < currentSpawnData->SpawnRate()) return;
    lastSpawnTime = Time::Now();

    std::vector<Data::SpawnEnemyModel>& entries = currentSpawnData->SpawnDatas();
    const std::size_t index = Random::Index(entries.size());
    const Data::SpawnEnemyModel drawn = entries[index];
    if (--entries[index].amount <= 0) currentSpawnData->RemoveAt(static_cast<int>(index));
    if (canInstantiate) SpawnEnemy(playerPosition, drawn.enemyID, drawn.isElite);
}

}  // namespace Orbisvale::Spawner
