/// A rule by which a stage spawns enemies outside its waves.
#pragma once

#include <string>

#include "backend/records/MapRecords.h"
#include "content/CMSDataUtils.h"
#include "content/models/BaseModelCMS.h"
#include "content/models/CountsById.h"

namespace Orbisvale::Data::CMS {

// Reads its plain values from the shared record on each call, so they follow an edit at once. The
// enemy counts are gathered by the constructor instead.
class AutoBehaviorModel : public BaseModelCMS {
public:
    explicit AutoBehaviorModel(RecordPtr<AutoBehavior> record);

    std::string ID() const override { return std::to_string(autoBehaviorData->id); }
    std::string MapID() const { return std::to_string(autoBehaviorData->mapId); }
    int Weight() const { return autoBehaviorData->weight; }
    bool IsElite() const { return autoBehaviorData->isElite; }
    int MaxPolygon() const { return autoBehaviorData->maxPolygon; }
    int MinEnemies() const { return autoBehaviorData->minEnemies; }
    EAutoBehaviorTriggerType TriggerType() const;
    /// A probability from 0 to 1, or a period in seconds.
    float TriggerValue() const { return autoBehaviorData->triggerValue; }
    // Keyed by the enemy id as text. It does not follow an edit of the enemy cell.
    const CountsById& EnemyDict() const { return enemyDict; }

    std::string CombineDataCellIntoJson() const override;
    void UpdateData(const EditedCells& cells) override;

private:
    // Must stay declared above enemyDict, whose initializer reads it; members are initialized in
    // the order of declaration.
    RecordPtr<AutoBehavior> autoBehaviorData;
    CountsById enemyDict;
};

}  // namespace Orbisvale::Data::CMS
