/*
 * Presents a spawn rule's record and writes edited cells back to it. An update parses into a copy
 * and assigns it to the shared record last, so a cell that throws leaves the record whole.
 */
#include "content/models/AutoBehaviorModel.h"

#include "content/models/CellReader.h"
#include "engine/core/Json.h"

namespace Orbisvale::Data::CMS {

AutoBehaviorModel::AutoBehaviorModel(RecordPtr<AutoBehavior> record)
    : autoBehaviorData(std::move(record)),
      enemyDict(CollectCounts(autoBehaviorData->autoBehaviorDetails, &AutoBehaviorDetail::enemyId,
                              &AutoBehaviorDetail::amount)) {}

EAutoBehaviorTriggerType AutoBehaviorModel::TriggerType() const {
    return CMSDataUtils::ConvertAutoBehaviorTriggerType(autoBehaviorData->triggerType);
}

std::string AutoBehaviorModel::CombineDataCellIntoJson() const {
    return Engine::Json::Write(*autoBehaviorData);
}

void AutoBehaviorModel::UpdateData(const EditedCells& cells) {
    AutoBehavior rule = *autoBehaviorData;
    CellReader reader(cells);
    // The order of the targets is the column order: mapId is cell 1, triggerType cell 6 and the
    // enemy list cell 8.
    reader.Read(rule.mapId, rule.weight, rule.isElite, rule.maxPolygon, rule.minEnemies);
    reader.Read(rule.triggerType, rule.triggerValue);
    reader.ReadEnemyCounts(rule.autoBehaviorDetails);
    *autoBehaviorData = std::move(rule);
}

}  // namespace Orbisvale::Data::CMS
