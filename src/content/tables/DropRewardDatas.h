/// What the wave enemies of the chosen stage can drop: one row for each reward id.
#pragma once

#include <optional>
#include <string>

#include "backend/records/MapRecords.h"
#include "content/models/DropRewardModel.h"
#include "content/tables/BaseDataCMS.h"

namespace Orbisvale::Data::CMS {

class DropRewardDatas : public BaseDataCMS<DropRewardModel> {
public:
    std::string FileName() const override { return "DropRewardDatas"; }
    /// Adds to the rows that are there.
    void LoadRewardData(const RecordList<Wave>& waveData);
    /// The first record for an id is the one that is kept.
    void AddData(const RecordPtr<Reward>& data);

    /// The item id under which a battle's Core is reported; none when the stage drops no Core.
    std::optional<std::string> GetCoreRewardId() const;
};

}  // namespace Orbisvale::Data::CMS
