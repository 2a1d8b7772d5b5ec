/// The experience that each hero level needs.
#pragma once

#include <memory>
#include <string>

#include "content/models/HeroLevelModel.h"
#include "content/tables/BaseDataCMS.h"

namespace Orbisvale::Data::CMS {

class HeroLevelDatas : public BaseDataCMS<HeroLevelModel> {
public:
    std::string FileName() const override { return "HeroLevelDatas"; }
    void LoadLevelData(const RecordList<API::CMS::HeroLevelData>& inputCmsDatas) { SetRows(inputCmsDatas); }

    /// By position, not by the rows' own levels, and clamped with a warning. Null only when the table is empty.
    std::shared_ptr<HeroLevelModel> GetLevelData(int level) const;
};

}  // namespace Orbisvale::Data::CMS
