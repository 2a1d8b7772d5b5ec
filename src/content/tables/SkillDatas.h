/// Every skill at every level.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/models/SkillModel.h"
#include "content/tables/BaseDataCMS.h"

namespace Orbisvale::Data::CMS {

class SkillDatas : public BaseDataCMS<SkillModel> {
public:
    std::string FileName() const override { return "SkillDatas"; }
    void LoadSkillData(const RecordList<API::CMS::SkillData>& inputSkillDatas) { SetRows(inputSkillDatas); }

    /// Null, without a warning, when there is no such row.
    std::shared_ptr<SkillModel> GetSkillByCodeLevel(std::string_view skillCode, int level) const;
    /// Pass the level above the one owned: true when the table has no such row.
    bool IsSkillMaxLevel(std::string_view skillCode, int skillLevel) const;

    /// The rows that may be offered. One without valid stats is left out, with a warning.
    Rows<SkillModel> GetSkillsByCategory(ESkillCategory category) const;
    /// `bannedSkills` holds base codes.
    Rows<SkillModel> GetSkillsByCategoryAndLevel(ESkillCategory categgory, int level,
                                                 const std::vector<std::string>& bannedSkills) const;
};

}  // namespace Orbisvale::Data::CMS
