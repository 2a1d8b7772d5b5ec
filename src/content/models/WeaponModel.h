/// One of the player's weapons. The modifiers are factors on the hero's stats.
#pragma once

#include <string>
#include <utility>

#include "backend/records/RosterRecords.h"
#include "content/CMSDataUtils.h"
#include "content/models/BaseModelCMS.h"

namespace Orbisvale::Data::CMS {

// Exposes one weapon record through typed getters that convert on each call and cache nothing, so
// they follow any change to the record that is shared through the pointer.
class WeaponModel : public BaseModelCMS {
public:
    // The record must not be null, as the getters dereference it unchecked.
    explicit WeaponModel(RecordPtr<::WeaponData> record) : weaponData(std::move(record)) {}

    // The method hides the record type of the same name inside the class, so the type needs its
    // leading `::`.
    const RecordPtr<::WeaponData>& WeaponData() const { return weaponData; }
    // The row's key as decimal text. It is a different field from the one behind `WeaponId()`, and
    // table lookups by key use this one.
    std::string ID() const override { return std::to_string(weaponData->id); }
    const std::string& Name() const { return weaponData->name; }
    const std::string& Description() const { return weaponData->description; }
    const std::string& Code() const { return weaponData->code; }
    const std::string& Rarity() const { return weaponData->rarity; }
    EElement Element() const { return CMSDataUtils::ConvertElement(weaponData->elementId); }
    // The converter takes text while the record stores a number, so a stored 2 is passed on as
    // "2".
    EDamageType DamageType() const { return CMSDataUtils::ConvertToDamageType(std::to_string(weaponData->damageType)); }
    // Only 0 means an area attack; every other number, negative ones included, reads as single
    // target.
    EAttackType DamageRange() const { return weaponData->damageRange == 0 ? EAttackType::AOE : EAttackType::Single; }
    float WeaponRange() const { return weaponData->atkRange; }
    float HitRadius() const { return weaponData->hitRadius; }
    /// The ultimate's key in the skill table.
    std::string SkillId() const { return std::to_string(weaponData->skillId); }
    std::string WeaponId() const { return std::to_string(weaponData->weaponId); }
    int Level() const { return weaponData->level; }
    int Exp() const { return weaponData->exp; }
    bool IsNft() const { return weaponData->isNft; }

    // The modifiers are returned as stored. This class does not apply them, so callers do the
    // multiplying.
    float StrengthModify() const { return weaponData->strengthModify; }
    float IntelligenceModify() const { return weaponData->intelligenceModify; }
    float CriticalRateModify() const { return weaponData->criticalRateModify; }
    float CriticalFactorModify() const { return weaponData->criticalFactorModify; }
    float AttackSpeedModify() const { return weaponData->attackSpeedModify; }
    float VitalityModify() const { return weaponData->vitalityModify; }
    float PhysicalDefenseModify() const { return weaponData->physicalDefenseModify; }
    float MagicalDefenseModify() const { return weaponData->magicalDefenseModify; }
    float EvadeRateModify() const { return weaponData->evadeRateModify; }
    float MovementSpeedModify() const { return weaponData->movementSpeedModify; }
    float DropRangeModify() const { return weaponData->dropRangeModify; }
    float SkillHasteModify() const { return weaponData->skillHasteModify; }
    float UltimateHasteModify() const { return weaponData->ultimateHasteModify; }

    // Must yield a single line, because the table separates its rows by line breaks.
    std::string CombineDataCellIntoJson() const override;
    void UpdateData(const EditedCells& cells) override;

private:
    RecordPtr<::WeaponData> weaponData;
};

}  // namespace Orbisvale::Data::CMS
