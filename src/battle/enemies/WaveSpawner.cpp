/*
 * Draws one random entry of the wave per interval, takes one from its amount and has the base
 * class spawn it.
 */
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

    const std::size_t index = Random::Index(currentSpawnData->SpawnDatas().size());
    const std::shared_ptr<Data::SpawnEnemyModel> drawn = currentSpawnData->SpawnDatas()[index];
    // An entry with amount 2 leaves the wave on its second draw; `drawn` shares ownership, so it
    // outlives the removal.
    if (--drawn->amount <= 0) currentSpawnData->RemoveAt(static_cast<int>(index));
    if (canInstantiate) SpawnEnemy(playerPosition, drawn->enemyID, drawn->isElite);
}

}  // namespace Orbisvale::Spawner
