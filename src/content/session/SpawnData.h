/// The enemies that one wave has yet to spawn.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Orbisvale::Data {

struct SpawnEnemyModel {
    /// A key of the enemy table.
    std::string enemyID;
    /// How many are still to come.
    int amount = 0;
    bool isBoss = false;
    bool isElite = false;
};

/// Never holds null. Entries are shared, so the list that a queue was made from sees the queue being drained.
using SpawnEnemyList = std::vector<std::shared_ptr<SpawnEnemyModel>>;

class SpawnData {
public:
    /// The queue becomes a list of its own that holds the caller's entries themselves, spread evenly over `duration`
    /// seconds.
    void Initialize(const SpawnEnemyList& inputDatas, float duration, float bossSpawnDelay, bool inputIsMiniBossWave);

    /// A spawner lowers an entry's amount in place, and removes the entry at 0.
    const SpawnEnemyList& SpawnDatas() const { return spawnDatas; }
    /// Seconds between two spawns; infinite for a wave without enemies.
    float SpawnRate() const { return spawnRate; }
    /// Seconds until a mini-boss wave is due.
    float BossSpawnTimer() const { return bossSpawnTimer; }
    bool IsMiniBossWave() const { return isMiniBossWave; }

    float GetSpawnCount() const;
    void Clear() { spawnDatas.clear(); }
    /// An index outside the queue removes nothing.
    void RemoveAt(int index);
    void UpdateBossSpawnTimer(float deltaTime);

private:
    SpawnEnemyList spawnDatas;
    float spawnRate = 0;
    float bossSpawnTimer = 0;
    bool isMiniBossWave = false;
};

}  // namespace Orbisvale::Data
