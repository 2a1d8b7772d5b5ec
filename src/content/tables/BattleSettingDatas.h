/// The battle settings as they came. It has no rows: `ConfigManager` builds other tables from it.
#pragma once

#include "backend/records/BattleSettingRecords.h"
#include "content/tables/BaseDataCMS.h"

namespace Orbisvale::Data::CMS {

class BattleSettingDatas : public BaseDataCMS<BaseModelCMS> {
public:
    Engine::Task<bool> LoadDataFromCMS() override;

    /// Absent until a load has succeeded.
    const RecordPtr<API::CMS::BattleSettingData>& BattleSettingData() const { return battleSettingData; }

private:
    RecordPtr<API::CMS::BattleSettingData> battleSettingData;
};

}  // namespace Orbisvale::Data::CMS
