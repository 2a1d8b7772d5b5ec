/*
 * Wraps a stage record and derives its boss model and drop limits once, in the constructor.
 */
#include "content/models/MapModel.h"

namespace Orbisvale::Data::CMS {

// The boss and the limits are built from `mapData`, so that member must stay declared first.
MapModel::MapModel(RecordPtr<MapItem> record)
    : mapData(std::move(record)),
      boss(mapData->boss ? std::make_shared<EnemyModel>(mapData->boss) : nullptr),
      dropRewardLimit(CollectCounts(mapData->MapWaveItemLimit, &ItemLitmit::itemId, &ItemLitmit::maxLimit)) {}

}  // namespace Orbisvale::Data::CMS
