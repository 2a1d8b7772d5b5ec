/*
 * Queues a wave's enemies and works out the pace at which they spawn.
 */
#include "content/session/SpawnData.h"

#include <limits>

namespace Orbisvale::Data {

void SpawnData::Initialize(const SpawnEnemyList& inputDatas, float duration, float bossSpawnDelay,
                           bool inputIsMiniBossWave) {
    spawnDatas = inputDatas;
    const float count = GetSpawnCount();
    // Amounts of 10 and 5 over 30 seconds give one spawn every 2 seconds. The pace is fixed here
    // and does not change as the queue drains.
    spawnRate = count != 0 ? duration / count : std::numeric_limits<float>::infinity();
    bossSpawnTimer = bossSpawnDelay;
    isMiniBossWave = inputIsMiniBossWave;
}

float SpawnData::GetSpawnCount() const {
    float count = 0;
    for (const auto& entry : spawnDatas) count += static_cast<float>(entry->amount);
    return count;
}

void SpawnData::RemoveAt(int index) {
    if (index >= 0 && index < std::ssize(spawnDatas)) spawnDatas.erase(spawnDatas.begin() + index);
}

void SpawnData::UpdateBossSpawnTimer(float deltaTime) {
    // The last step may overshoot, from 0.1 to -0.15 say, so test for zero or less.
    if (bossSpawnTimer > 0) bossSpawnTimer -= deltaTime;
}

}  // namespace Orbisvale::Data
