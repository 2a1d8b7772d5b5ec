/// The enemies of one battle: the roster and its grid, the waves that wait for the spawners, the map boss, the hero's
/// target, and what the dead leave behind. `BattleController` drives all of it from the fixed step.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "battle/enemies/SpatialGrid.h"
#include "content/GameEnums.h"
#include "content/models/CountsById.h"
#include "content/session/SpawnData.h"
#include "engine/scene/Component.h"

class EnemyControl;

namespace Orbisvale {

namespace Data {
class ConfigManager;
}
namespace Data::CMS {
class EnemyModel;
class WaveModel;
}  // namespace Data::CMS
namespace Spawner {
class AutoSpawner;
class WaveSpawner;
}  // namespace Spawner
class BaseCharacter;
class BasePickup;

class EnemiesController : public Engine::Component {
public:
    static void Describe(Engine::Fields<EnemiesController>& fields);

    // The roster: every spawned enemy until the step after its death. The map boss is not in it.

    const std::vector<Engine::Ref<EnemyControl>>& Enemies() const { return enemies; }
    int CurrentEnemiesCount() const { return static_cast<int>(enemies.size()); }
    int EnemyPolygonCountTotal() const { return enemyPolygonCountTotal; }
    const Engine::Ref<BaseCharacter>& CurrentMapBoss() const { return currentMapBoss; }
    void AddEnemy(const Engine::Ref<EnemyControl>& enemy);
    void RemoveEnemy(const Engine::Ref<EnemyControl>& enemy);

    /// Whole cells of the grid, with the map boss and the newly dead, and no test of distance. The list is good until
    /// the next query.
    const CharacterList& GetCharactersByRange(Engine::Vector3 centerPosition, float searchRange);
    void PushEnemiesAwayFromPlayer(Engine::Vector3 playerPosition, float searchRange);
    /// The map boss too.
    void KillAllEnemies();
    /// False, with an error, when there is no such boss.
    Engine::Task<bool> SpawnMapBoss(Engine::Ref<Engine::Node> bossSpawnTransform,
                                    std::shared_ptr<Data::CMS::EnemyModel> bossData);
    /// A drop reward, or for `BasePickup::kExperienceID` that much experience. False when nothing came of it.
    Engine::Task<Engine::Ref<BasePickup>> SpawnPickup(std::string rewardID, Engine::Vector3 inputPosition,
                                                      int itemValue);

    // The hero's target. It is chosen once a battle second, so it may have died since.

    const Engine::Ref<BaseCharacter>& PotentialTarget() const { return potentialTarget; }
    /// Also measures every enemy's `distanceToPlayer`.
    void UpdateNearestEnemyToPlayer(Engine::Vector3 playerPosition, ETargetMode targetMode, float searchRange);
    /// Only ever trades the target for a nearer one.
    void UpdateNearestEnemy(Engine::Vector3 playerPosition, const CharacterList& potentialTargets, float searchRange);
    /// Alive, and within range when last measured.
    static bool IsEnemyInRange(const BaseCharacter& enemy, float searchRange);

    // On every fixed step

    void CheckForUpdate();
    /// Moves the living, and takes the dead off the roster.
    void UpdateEnemiesMoving(Engine::Vector3 playerPosition);
    void UpdateMiniBossWave(float deltaTime);
    void UpdateSpawning(Engine::Vector3 playerPosition);
    void UpdateEffects();
    void UpdateAutoSkill();

    /// The attack tick.
    void FixedUpdateEnemies();
    void UpdateEnemiesCalculatePath(Engine::Vector3 playerPosition);

    // Waves

    Spawner::WaveSpawner& WaveSpawnerControl() const { return *waveSpawnerControl; }
    Spawner::AutoSpawner& AutoSpawnerControl() const { return *autoSpawnerControl; }
    void StartSpawners();
    void StopSpawners();
    void LoadMiniBossWave(const Data::ConfigManager& configManager);
    /// Queues the wave of the battle's `WaveIndex`; past the last, that one again, or in endless mode a drawn one.
    void LoadWaveData(const Data::ConfigManager& configManager, EGameMode gameMode);
    /// Leaves out what has no amount or names no enemy.
    static void FillSpawnList(bool isWaveElite, const Data::CMS::CountsById& enemyDict,
                              Data::SpawnEnemyList& spawnList);
    /// The queued wave spawns the entries of `inputSpawnData` themselves, and lowers their amounts.
    void EnqueueSpawnData(const Data::SpawnEnemyList& inputSpawnData, float duration);
    /// Forgets the wave that is spawning and those that wait.
    void ClearSpawningData();

    void OnGameOver();
    void CheatToggleDebugText();

    void OnCreated() override;
    void OnDestroyed() override;

    /// With this many on the roster, a wave's enemies are skipped.
    int maxEnemySpawned = 20;

    /// With the content id of each dead enemy, and of the map boss.
    Engine::Event<const std::string&> OnEnemyDeath;
    Engine::Event<> OnMiniBossDeath;
    Engine::Event<const Data::CMS::WaveModel&> OnLoadWave;
    /// Endless mode has begun a round of its last waves.
    Engine::Event<> OnSpawnCycleComplete;

private:
    template <class Action>
    void ForEachEnemy(Action action);

    void UpdateMapBoss(Engine::Vector3 playerPosition);
    void ProcessMapBossDeath();
    void ProcessDeath(const Engine::Ref<EnemyControl>& enemy);
    void DropItems(EnemyControl& enemy);

    void ChooseTarget(Engine::Vector3 playerPosition, ETargetMode targetMode, float searchRange);
    void ConsiderTarget(const Engine::Ref<BaseCharacter>& candidate, Engine::Vector3 playerPosition, float searchRange);

    std::shared_ptr<Data::CMS::WaveModel> ChooseWave(const Data::ConfigManager& configManager, EGameMode gameMode);
    std::shared_ptr<Data::CMS::WaveModel> DrawEndlessWave(const Data::ConfigManager& configManager);
    void FeedWaveSpawner();

    float gridCellSize = 10;

    std::vector<Engine::Ref<EnemyControl>> enemies;
    int enemyPolygonCountTotal = 0;
    SpatialGrid spatialGrid{gridCellSize};
    Engine::Ref<BaseCharacter> currentMapBoss;
    Engine::Ref<BaseCharacter> potentialTarget;
    /// This step's dead; kept so that a step allocates nothing.
    std::vector<Engine::Ref<EnemyControl>> deathChar;

    std::shared_ptr<Spawner::WaveSpawner> waveSpawnerControl;
    std::shared_ptr<Spawner::AutoSpawner> autoSpawnerControl;
    std::deque<Data::SpawnData> waveSpawnData;
    std::vector<Data::SpawnData> miniBossWaveData;
    bool hasReachLastWave = false;
    /// Endless mode: the waves that this round has yet to draw.
    std::vector<std::shared_ptr<Data::CMS::WaveModel>> poolWaveData;
};

}  // namespace Orbisvale
