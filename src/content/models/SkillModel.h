/// One skill at one level. Its full code is the base code, a dot and the level: "CBT-01.3".
#pragma once

#include <optional>
#include <string>

#include "backend/records/RecordPtr.h"
#include "backend/records/SkillData.h"
#include "content/CMSDataUtils.h"
#include "content/models/BaseModelCMS.h"

namespace Orbisvale::Data::CMS {

class SkillModel : public BaseModelCMS {
public:
    explicit SkillModel(RecordPtr<API::CMS::SkillData> record);

    std::string ID() const override { return std::to_string(skillData->id); }
    const std::string& FullSkillCode() const { return skillData->skillCode; }
    /// The base code. A full code without exactly one dot is all base code, at level 1.
    const std::string& SkillCode() const { return skillCode; }
    /// 0 when what follows the dot is not a number.
    int Level() const { return level; }
    const std::string& Name() const { return skillData->name; }
    const std::string& Description() const { return skillData->description; }
    const std::string& SkillCastType() const { return skillData->skillCastType; }
    const std::string& TargetBehavior() const { return skillData->targetBehavior; }

    ESkillType SkillType() const { return CMSDataUtils::ConvertSkillType(skillData->skillType); }
    /// Converted on the first read, and kept.
    ESkillCategory SkillCategory() const;
    EElement SkillElement() const { return CMSDataUtils::ConvertElement(skillData->skillElement); }
    EDamageType DamageType() const { return CMSDataUtils::ConvertToDamageType(skillData->damageType); }

    float Range() const { return skillData->range; }
    int HitCountMax() const { return skillData->hitCountMax; }
    float Value() const { return skillData->value; }
    float Value2() const { return skillData->value2; }
    float Cooldown() const { return skillData->cooldown; }
    float Cooldown2() const { return skillData->cooldown2; }
    /// Further settings, such as "projectile_count" and "scale", in the order written.
    const TextDictionary& EffectDict() const { return effectDict; }
    std::string EffectJson() const;
    /// Whether it does enough to be offered on a card.
    bool HasValidStats() const;

    std::string CombineDataCellIntoJson() const override;
    void UpdateData(const EditedCells& cells) override;

private:
    RecordPtr<API::CMS::SkillData> skillData;
    std::string skillCode;
    int level = 1;
    TextDictionary effectDict;
    mutable std::optional<ESkillCategory> skillCategory;
};

}  // namespace Orbisvale::Data::CMS
