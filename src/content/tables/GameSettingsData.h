/// The backend's key and value settings, which need no sign-in. It has no rows.
#pragma once

#include "backend/records/UserRecords.h"
#include "content/tables/BaseDataCMS.h"

namespace Orbisvale::Data::CMS {

class GameSettingsData : public BaseDataCMS<BaseModelCMS> {
public:
    Engine::Task<bool> LoadDataFromCMS() override;

    RecordPtr<RecordList<GameSettingsItem>> GameSettings;
};

}  // namespace Orbisvale::Data::CMS
