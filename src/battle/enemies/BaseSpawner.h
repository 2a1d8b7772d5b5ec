/// Brings one enemy at a time onto the field, on a free spot 20 to 40 units from the hero. Subclasses decide when.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tasks/Task.h"

class EnemyControl;

namespace Orbisvale::Common {
class PhysicManager;
}

namespace Orbisvale::Spawner {

/// Owned by a `shared_ptr`, since a spawn takes frames and may outlast the battle.
class BaseSpawner : public std::enable_shared_from_this<BaseSpawner> {
public:
    using SpawnHandler = std::function<void(const Engine::Ref<EnemyControl>&)>;

    /// The handler gets each enemy once it is initialised, before it becomes an elite.
    explicit BaseSpawner(SpawnHandler onSpawnEnemyAction);
    virtual ~BaseSpawner();

    void StartSpawn() { isSpawning = true; }
    void StopSpawn() { isSpawning = false; }
    bool IsSpawning() const { return isSpawning; }

    virtual bool CanSpawn() const = 0;
    virtual void Clear() = 0;
    virtual void UpdateSpawning(Engine::Vector3 playerPosition) = 0;
    /// Spawns that are under way come to nothing.
    void OnDestroyed();

    /// `spawnID` is a content id. Where no free spot turns up, the enemy silently stays away.
    void SpawnEnemy(Engine::Vector3 playerPosition, std::string spawnID, bool isElte);
    /// On a spot of the caller's choosing. False when nothing came of it.
    Engine::Task<Engine::Ref<EnemyControl>> SpawnEnemyAt(Engine::Vector3 position, std::string spawnID, bool isElite);

protected:
    bool IsDestroyed() const { return !OnSpawnEnemy; }

    /// Game time, which began long before the battle: the first spawn does not wait.
    float lastSpawnTime = 0;

private:
    std::optional<Engine::Vector3> FindSpawnPosition(Engine::Vector3 playerPosition);
    bool IsOccupied(Engine::Vector3 position);

    bool isSpawning = false;
    SpawnHandler OnSpawnEnemy;
    std::unique_ptr<Common::PhysicManager> physicManager;
};

}  // namespace Orbisvale::Spawner
