/// A stage. Times are in seconds.
#pragma once

#include <memory>
#include <string>

#include "backend/records/MapRecords.h"
#include "content/models/BaseModelCMS.h"
#include "content/models/CountsById.h"
#include "content/models/EnemyModel.h"

namespace Orbisvale::Data::CMS {

class MapModel : public BaseModelCMS {
public:
    explicit MapModel(RecordPtr<MapItem> record);

    const RecordPtr<MapItem>& MapData() const { return mapData; }
    std::string ID() const override { return std::to_string(mapData->id); }
    /// Names its template and its music.
    const std::string& MapCode() const { return mapData->mapCode; }
    int UnlockTime() const { return mapData->unlockTime; }
    int NormalSurvivalTime() const { return mapData->normalSurvivalTime; }
    float Scaler() const { return mapData->scaler; }
    float EndlessScaler() const { return mapData->endlessScaler; }
    /// Null for a stage without one.
    const std::shared_ptr<EnemyModel>& Boss() const { return boss; }
    /// How many of each item may drop in one battle.
    const CountsById& DropRewardLimit() const { return dropRewardLimit; }
    const RecordList<Wave>& Waves() const { return mapData->waves; }
    const RecordList<AutoBehavior>& AutoBehaviors() const { return mapData->autoBehaviors; }

private:
    RecordPtr<MapItem> mapData;
    std::shared_ptr<EnemyModel> boss;
    CountsById dropRewardLimit;
};

}  // namespace Orbisvale::Data::CMS
