/// The player's state on one unlocked stage. It has no key: the progress table is read as a list.
#pragma once

#include <utility>

#include "backend/records/ProgressRecords.h"
#include "content/models/BaseModelCMS.h"

namespace Orbisvale::Data::CMS {

class MapUnlockedModel : public BaseModelCMS {
public:
    explicit MapUnlockedModel(RecordPtr<MapProgress> record) : mapProgress(std::move(record)) {}

    const RecordPtr<MapProgress> mapProgress;
};

}  // namespace Orbisvale::Data::CMS
