/// The enemies that one wave has yet to spawn.
#pragma once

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

class SpawnData {
public:
    /// Spreads the enemies evenly over `duration` seconds.
    void Initialize(std::vector<SpawnEnemyModel> inputDatas, float duration, float bossSpawnDelay,
                    bool inputIsMiniBossWave);

    /// A spawner lowers an entry's amount in place, and removes the entry at 0.
    std::vector<SpawnEnemyModel>& SpawnDatas() { return spawnDatas; }
    const std::vector<SpawnEnemyModel>& SpawnDatas() const { return spawnDatas; }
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
    std::vector<SpawnEnemyModel> spawnDatas;
    float spawnRate = 0;
    float bossSpawnTimer = 0;
    bool isMiniBossWave = false;
};

}  // namespace Orbisvale::Data
