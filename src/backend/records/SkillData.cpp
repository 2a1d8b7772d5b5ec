/*
 * Maps one skill record to its JSON keys, with numbers, texts and one optional text.
 */
#include "backend/records/SkillData.h"

#include "backend/records/RecordCodecs.h"

namespace Orbisvale::API::CMS {

// `effect` and `skillCode` are read as whole texts. The JSON object inside the first and the level
// after the dot in the second are left for the user of the record to take apart, and `effect` must
// be tested for a value first.
void SkillData::Describe(Engine::Fields<SkillData>& fields) {
    fields.Add("id", &SkillData::id)
        .Add("skillCode", &SkillData::skillCode)
        .Add("name", &SkillData::name)
        .Add("description", &SkillData::description)
        .Add("skillType", &SkillData::skillType)
        .Add("range", &SkillData::range)
        .Add("hitCountMax", &SkillData::hitCountMax)
        .Add("value", &SkillData::value)
        .Add("cooldown", &SkillData::cooldown)
        .Add("effect", &SkillData::effect)
        .Add("skillCategory", &SkillData::skillCategory)
        .Add("skillCastType", &SkillData::skillCastType)
        .Add("targetBehavior", &SkillData::targetBehavior)
        .Add("skillElement", &SkillData::skillElement)
        .Add("value2", &SkillData::value2)
        .Add("cooldown2", &SkillData::cooldown2)
        .Add("damageType", &SkillData::damageType);
}

}  // namespace Orbisvale::API::CMS
