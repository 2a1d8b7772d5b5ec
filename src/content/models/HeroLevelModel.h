/// One step of the hero's level curve.
#pragma once

#include <string>
#include <utility>

#include "backend/records/BattleSettingRecords.h"
#include "content/models/BaseModelCMS.h"

namespace Orbisvale::Data::CMS {

// A thin view of one shared record: each getter reads it anew, so an edit shows at once here and
// for other holders of the record.
class HeroLevelModel : public BaseModelCMS {
public:
    explicit HeroLevelModel(RecordPtr<API::CMS::HeroLevelData> record) : heroLevelData(std::move(record)) {}

    // The level itself is the key, so the editor cannot change it.
    std::string ID() const override { return std::to_string(heroLevelData->level); }
    int Level() const { return heroLevelData->level; }
    int NextLevel() const { return heroLevelData->nextLevel; }
    int NeededExp() const { return heroLevelData->neededExp; }

    std::string CombineDataCellIntoJson() const override;
    void UpdateData(const EditedCells& cells) override;

private:
    RecordPtr<API::CMS::HeroLevelData> heroLevelData;
};

}  // namespace Orbisvale::Data::CMS
