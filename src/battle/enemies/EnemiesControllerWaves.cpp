/*
 * Turns wave rows into spawn data and feeds them to the wave spawner one at a time. `LoadWaveData`
 * picks a row, resolves its enemies and queues the result in `waveSpawnData`, from which
 * `FeedWaveSpawner` takes the front whenever the spawner is idle. Mini-boss waves wait in a list
 * of their own, each with a timer, and cut in on an ordinary wave when due. The auto spawner runs
 * beside all this and takes nothing from either list.
 */
#include <algorithm>

#include "battle/controller/BattleController.h"
#include "battle/enemies/AutoSpawner.h"
#include "battle/enemies/EnemiesController.h"
#include "battle/enemies/WaveSpawner.h"
#include "content/ConfigManager.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"

using namespace Engine;

namespace Orbisvale {
namespace {

constexpr int kEndlessRoundWaves = 10;

}  // namespace

using Data::SpawnData;
using Data::SpawnEnemyModel;
using Data::CMS::WaveModel;

void EnemiesController::StartSpawners() {
    waveSpawnerControl->StartSpawn();
    autoSpawnerControl->StartSpawn();
}

void EnemiesController::StopSpawners() {
    waveSpawnerControl->StopSpawn();
    autoSpawnerControl->StopSpawn();
}

void EnemiesController::LoadWaveData(const Data::ConfigManager& configManager, EGameMode gameMode) {
    // May change the battle's `WaveIndex`, so the message below shows the index after any step
    // back.
    const auto wave = ChooseWave(configManager, gameMode);
    if (!wave) return Log::Error("Can't load wave data of wave {}", BattleController::Instance()->WaveIndex);

    Data::SpawnEnemyList spawnList;
    FillSpawnList(wave->IsElite(), wave->EnemyDict(), spawnList);
    EnqueueSpawnData(spawnList, static_cast<float>(wave->Duration()));
    OnLoadWave.Raise(*wave);
}

// With 20 rows, index 20 already sets `hasReachLastWave`, so an endless game draws from the pool
// from then on. A mission at index 21 finds no row, steps back to 20 and plays that wave again.
// `waveIndex` is a reference, so the step back holds for the whole battle.
std::shared_ptr<WaveModel> EnemiesController::ChooseWave(const Data::ConfigManager& configManager, EGameMode gameMode) {
    const auto waves = configManager.WaveDatas();
    int& waveIndex = BattleController::Instance()->WaveIndex;
    if (waveIndex >= std::ssize(waves->Datas())) hasReachLastWave = true;
    if (gameMode == EGameMode::Endless && hasReachLastWave) return DrawEndlessWave(configManager);

    // Past the last wave of a mission the table is asked anyway, and says so in the log, before it steps back.
    if (auto wave = waves->GetDataByWaveIndex(waveIndex)) return wave;
    waveIndex = std::max(1, waveIndex - 1);
    return waves->GetDataByWaveIndex(waveIndex);
}

std::shared_ptr<WaveModel> EnemiesController::DrawEndlessWave(const Data::ConfigManager& configManager) {
    if (poolWaveData.empty()) {
        poolWaveData = configManager.WaveDatas()->GetLastWaves(kEndlessRoundWaves);
        // Raised at each refill, before the new pool is known to hold a wave.
        OnSpawnCycleComplete.Raise();
    }
    if (poolWaveData.empty()) return nullptr;

    const auto drawn = poolWaveData.begin() + static_cast<std::ptrdiff_t>(Random::Index(poolWaveData.size()));
    // The row is moved out before its slot is erased, so no wave comes twice until the pool has
    // run dry and is filled again.
    auto wave = std::move(*drawn);
    poolWaveData.erase(drawn);
    return wave;
}

void EnemiesController::FillSpawnList(bool isWaveElite, const Data::CMS::CountsById& enemyDict,
                                      Data::SpawnEnemyList& spawnList) {
    for (const auto& [key, amount] : enemyDict) {
        std::string enemyID = Text::Trim(key);
        // Blank ids, counts of zero or less and, below, ids without an enemy row are passed over
        // silently, so the list can end up shorter than the row, or empty.
        if (enemyID.empty() || amount <= 0) continue;
        if (const auto row = BattleController::ConfigManager().EnemyDatas()->GetDataByID(enemyID)) {
            spawnList.push_back(std::make_shared<SpawnEnemyModel>(SpawnEnemyModel{
                .enemyID = std::move(enemyID), .amount = amount, .isBoss = row->IsBoss(), .isElite = isWaveElite}));
        }
    }
}

void EnemiesController::EnqueueSpawnData(const Data::SpawnEnemyList& inputSpawnData, float duration) {
    // An empty list never reaches the spawner, though `LoadWaveData` still announces the wave.
    if (inputSpawnData.empty()) return;
    waveSpawnData.emplace_back().Initialize(inputSpawnData, duration, /*bossSpawnDelay=*/0,
                                            /*inputIsMiniBossWave=*/false);
    FeedWaveSpawner();
}

void EnemiesController::FeedWaveSpawner() {
    // `CanSpawn` means that a wave is still running here; the queue waits until it is over.
    if (waveSpawnerControl->CanSpawn() || waveSpawnData.empty()) return;
    waveSpawnerControl->SetSpawnData(std::move(waveSpawnData.front()));
    waveSpawnData.pop_front();
    waveSpawnerControl->StartSpawn();
}

void EnemiesController::UpdateSpawning(Vector3 playerPosition) {
    // Comes first, so that a wave started now also gets its first update in this call.
    FeedWaveSpawner();
    if (waveSpawnerControl->CanSpawn()) {
        waveSpawnerControl->UpdateSpawning(playerPosition, CurrentEnemiesCount() < maxEnemySpawned);
    }
    autoSpawnerControl->UpdateSpawning(playerPosition);
}

// Mini-boss waves and the auto spawner are left as they are.
void EnemiesController::ClearSpawningData() {
    waveSpawnData.clear();
    waveSpawnerControl->StopSpawn();
    waveSpawnerControl->Clear();
}

void EnemiesController::LoadMiniBossWave(const Data::ConfigManager& configManager) {
    const auto waves = configManager.WaveDatas();
    for (const auto& wave : waves->MiniBossWave()) {
        Data::SpawnEnemyList spawnList;
        FillSpawnList(wave->IsElite(), wave->EnemyDict(), spawnList);
        if (spawnList.empty()) continue;
        miniBossWaveData.emplace_back().Initialize(spawnList, static_cast<float>(wave->Duration()),
                                                   wave->BossSpawnDelay(), wave->IsMiniBossWave());
    }
}

void EnemiesController::UpdateMiniBossWave(float deltaTime) {
    auto due = miniBossWaveData.end();
    for (auto wave = miniBossWaveData.begin(); wave != miniBossWaveData.end(); ++wave) {
        wave->UpdateBossSpawnTimer(deltaTime);
        // If several are due at once, the last in the list wins. The others keep their expired
        // timers and are found again by a later call.
        if (wave->BossSpawnTimer() <= 0) due = wave;
    }
    if (due == miniBossWaveData.end()) return;

    if (const std::optional<SpawnData>& current = waveSpawnerControl->CurrentSpawnData()) {
        if (current->IsMiniBossWave()) return;
        // The interrupted wave is copied to the front of the queue before `SetSpawnData` replaces
        // it, so it is the next that `FeedWaveSpawner` takes. A running mini-boss wave is not
        // interrupted: the due one stays in its list.
        waveSpawnData.push_front(*current);
    }
    waveSpawnerControl->SetSpawnData(std::move(*due));
    miniBossWaveData.erase(due);
}

}  // namespace Orbisvale
