/*
 * Picks skills by walking through all the rows, either one by its full code or a pool by category,
 * level and bans. The lists that it returns share their models with the table.
 */
#include "content/tables/SkillDatas.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Orbisvale::Data::CMS {

std::shared_ptr<SkillModel> SkillDatas::GetSkillByCodeLevel(std::string_view skillCode, int level) const {
    // The code "a" at level 2 is sought as "a.2".
    const auto found = std::ranges::find(datas, fmt::format("{}.{}", skillCode, level), &SkillModel::FullSkillCode);
    return found != datas.end() ? *found : nullptr;
}

bool SkillDatas::IsSkillMaxLevel(std::string_view skillCode, int skillLevel) const {
    // With rows up to "a.5", level 5 gives false and level 6 true. A code that the table lacks
    // gives true as well.
    return !GetSkillByCodeLevel(skillCode, skillLevel);
}

Rows<SkillModel> SkillDatas::GetSkillsByCategory(ESkillCategory category) const {
    Rows<SkillModel> skills;
    for (const auto& skill : datas) {
        if (skill->SkillCategory() != category) continue;
        if (skill->HasValidStats()) {
            skills.push_back(skill);
        } else {
            Engine::Log::Warning("[SkillDatas] Excluded from pool — no valid stats: {} ({})", skill->FullSkillCode(),
                                 skill->Name());
        }
    }
    return skills;
}

Rows<SkillModel> SkillDatas::GetSkillsByCategoryAndLevel(ESkillCategory categgory, int level,
                                                         const std::vector<std::string>& bannedSkills) const {
    Rows<SkillModel> skills = GetSkillsByCategory(categgory);
    std::erase_if(skills, [&](const auto& skill) {
        // Bans are compared with the base code, so one entry bars a skill at whatever level is
        // asked for.
        return skill->Level() != level || std::ranges::count(bannedSkills, skill->SkillCode()) > 0;
    });
    return skills;
}

}  // namespace Orbisvale::Data::CMS
