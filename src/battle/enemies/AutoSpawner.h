/// Tops up a thin field with groups from the stage's spawn rules. It decides every ten seconds, and heeds each rule's
/// own limits instead of the cap on wave enemies.
#pragma once

#include <vector>

#include "battle/enemies/BaseSpawner.h"
#include "content/models/BaseModelCMS.h"
#include "engine/core/OrderedMap.h"

namespace Orbisvale::Data::CMS {
class AutoBehaviorModel;
}

namespace Orbisvale::Spawner {

class AutoSpawner : public BaseSpawner {
public:
    using BaseSpawner::BaseSpawner;

    void SetAutoData(Data::CMS::Rows<Data::CMS::AutoBehaviorModel> autoList);

    bool CanSpawn() const override { return !autoBehaviorModels.empty(); }
    void Clear() override { autoBehaviorModels.clear(); }
    void UpdateSpawning(Engine::Vector3 playerPosition) override;

private:
    using Rule = std::shared_ptr<Data::CMS::AutoBehaviorModel>;

    void FillAutoPools();
    Rule ChooseRule() const;
    bool IsTriggered(const Rule& rule) const;
    void Spend(const Rule& rule);
    Engine::Task<> SpawnGroup(Rule rule, Engine::Vector3 playerPosition);

    std::vector<Rule> autoBehaviorModels;
    /// The rules that can fire. One that goes by chance leaves when it fires, until all of its kind have.
    std::vector<Rule> autoPool;
    int autoProbabilityCount = 0;
    /// Seconds left, for the rules that go by a timer.
    Engine::OrderedMap<Rule, float> autoBehaviorTimer;
    float lastAutoSpawnTime = 0;
};

}  // namespace Orbisvale::Spawner
