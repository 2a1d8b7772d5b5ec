/// Drains one wave at its spawn rate, in random order.
#pragma once

#include <optional>

#include "battle/enemies/BaseSpawner.h"
#include "content/session/SpawnData.h"

namespace Orbisvale::Spawner {

class WaveSpawner : public BaseSpawner {
public:
    using BaseSpawner::BaseSpawner;

    /// It stays when it is used up, until another takes its place.
    const std::optional<Data::SpawnData>& CurrentSpawnData() const { return currentSpawnData; }
    void SetSpawnData(Data::SpawnData inputData) { currentSpawnData = std::move(inputData); }

    bool CanSpawn() const override { return currentSpawnData && currentSpawnData->GetSpawnCount() > 0; }
    void Clear() override { currentSpawnData.reset(); }
    void UpdateSpawning(Engine::Vector3 playerPosition) override { UpdateSpawning(playerPosition, true); }
    /// Without `canInstantiate` an enemy that is due is lost, not postponed, so that the wave still ends on time.
    void UpdateSpawning(Engine::Vector3 playerPosition, bool canInstantiate);

private:
    std::optional<Data::SpawnData> currentSpawnData;
};

}  // namespace Orbisvale::Spawner
