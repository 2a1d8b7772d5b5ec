/// The player's progress: one row for each unlocked stage.
#pragma once

#include "content/models/MapUnlockedModel.h"
#include "content/tables/BaseDataCMS.h"

namespace Orbisvale::Data::CMS {

class MapUnlockedDatas : public BaseDataCMS<MapUnlockedModel> {
public:
    Engine::Task<bool> LoadDataFromCMS() override;

    /// Absent until a load has succeeded.
    const RecordPtr<::MapProgressData>& MapProgressData() const { return mapProgressData; }

private:
    RecordPtr<::MapProgressData> mapProgressData;
};

}  // namespace Orbisvale::Data::CMS
