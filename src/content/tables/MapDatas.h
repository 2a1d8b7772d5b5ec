/// The stages.
#pragma once

#include "content/models/MapModel.h"
#include "content/tables/BaseDataCMS.h"

namespace Orbisvale::Data::CMS {

class MapDatas : public BaseDataCMS<MapModel> {
public:
    /// Empties the table first. A reply without a single stage is a failure.
    Engine::Task<bool> LoadDataFromCMS() override;
};

}  // namespace Orbisvale::Data::CMS
