/*
 * Splits a skill's full code into base code and level, parses its effect settings, and writes
 * edited table cells back into the shared record.
 */
#include "content/models/SkillModel.h"

#include "content/models/CellReader.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"

namespace Orbisvale::Data::CMS {

// `EffectJson()` runs during initialization and reads `skillData`, so that member must be declared
// before `effectDict`.
SkillModel::SkillModel(RecordPtr<API::CMS::SkillData> record)
    : skillData(std::move(record)),
      skillCode(skillData->skillCode),
      effectDict(CMSDataUtils::ParseJsonToDictionary(EffectJson())) {
    const auto parts = Engine::Text::Split(skillCode, '.');
    // `skillCode` still holds the full code here, so returning keeps it whole at the default
    // level: "CBT-01.3" becomes "CBT-01" and 3, but "A.1.2" has three parts and stays as it is.
    if (parts.size() != 2) return;
    skillCode = parts[0];
    level = Engine::Text::ParseInt(parts[1]).value_or(0);
}

ESkillCategory SkillModel::SkillCategory() const {
    if (!skillCategory) skillCategory = CMSDataUtils::ConvertSkillCategory(skillData->skillCategory);
    return *skillCategory;
}

std::string SkillModel::EffectJson() const {
    const auto& effect = skillData->effect;
    // An absent effect and an empty one both read as an empty JSON object.
    return effect && !effect->empty() ? *effect : "{}";
}

bool SkillModel::HasValidStats() const {
    // A cooldown counts only together with a range: cooldown 5 with range 0 needs a value or an
    // effect setting besides.
    return Value() > 0 || Value2() > 0 || (Cooldown() > 0 && Range() > 0) || !effectDict.empty();
}

std::string SkillModel::CombineDataCellIntoJson() const {
    return Engine::Json::Write(*skillData);
}

void SkillModel::UpdateData(const EditedCells& cells) {
    // The edits go into a copy, so the shared record changes in one step after the last cell is
    // read.
    API::CMS::SkillData skill = *skillData;
    CellReader reader(cells);
    reader.Read(skill.skillCode, skill.name, skill.description);
    reader.Read(skill.skillType, skill.skillCastType, skill.targetBehavior);
    reader.Read(skill.range, skill.hitCountMax, skill.value, skill.cooldown);
    // A blank cell clears the settings to "{}", while a missing cell leaves them alone.
    if (const auto cell = reader.Next()) skill.effect = Engine::Text::IsBlank(*cell) ? "{}" : *cell;
    reader.Read(skill.skillCategory);
    reader.ReadElement(skill.skillElement);
    reader.Read(skill.value2, skill.cooldown2);
    reader.ReadDamageType(skill.damageType);
    *skillData = std::move(skill);
}

}  // namespace Orbisvale::Data::CMS
