/// One of the player's heroes. A plain stat is its value at the start of a battle; the "Add" beside it is the step by
/// which a level-up card raises it.
#pragma once

#include <string>
#include <utility>

#include "backend/records/RosterRecords.h"
#include "content/CMSDataUtils.h"
#include "content/models/BaseModelCMS.h"

namespace Orbisvale::Data::CMS {

// Gives typed, read-only access to one hero record. The getters read through the record pointer at
// the moment of the call and keep nothing, so a change made to the record by another holder of the
// pointer shows in the next call. Two stats read at different times can therefore come from
// different states of the record.
class HeroModel : public BaseModelCMS {
public:
    // The record must not be null: the getters dereference it without a check.
    explicit HeroModel(RecordPtr<::HeroData> record) : heroData(std::move(record)) {}

    // Within the class this method's name hides the record type of the same name, which is why the
    // type is written with a leading `::` here.
    const RecordPtr<::HeroData>& HeroData() const { return heroData; }
    // Decimal text, because table lookups compare keys as exact strings: id 12 is found by "12"
    // but not by "012".
    std::string ID() const override { return std::to_string(heroData->id); }
    std::string UserID() const { return std::to_string(heroData->userId); }
    int Level() const { return heroData->level; }
    // The text getters that return a reference point into the record itself, so copy the string if
    // it has to outlive the record or a later edit.
    const std::string& Name() const { return heroData->name; }
    const std::string& Desc() const { return heroData->description; }
    const std::string& Story() const { return heroData->story; }
    const std::string& Code() const { return heroData->code; }
    const std::string& Rarity() const { return heroData->rarity; }
    // Converted from the stored element id on every call, so it follows the record.
    EElement Element() const { return CMSDataUtils::ConvertElement(heroData->elementId); }
    /// The talents, by skill id.
    const RecordList<HeroSkill>& Skills() const { return heroData->skills; }

    float Str() const { return heroData->strength; }
    float Str_Add() const { return heroData->strengthAdd; }
    float Intelligence() const { return heroData->intelligence; }
    float Intelligence_Add() const { return heroData->intelligenceAdd; }
    float CriticalRate() const { return heroData->criticalRate; }
    float CriticalRateAdd() const { return heroData->criticalRateAdd; }
    float AttackSpeed() const { return heroData->attackSpeed; }
    float AttackSpeedAdd() const { return heroData->attackSpeedAdd; }
    float Vitality() const { return heroData->vitality; }
    float VitalityAdd() const { return heroData->vitalityAdd; }
    float EvadeRate() const { return heroData->evadeRate; }
    float EvadeRateAdd() const { return heroData->evadeRateAdd; }
    float MovementSpeed() const { return heroData->movementSpeed; }
    float MovementSpeedAdd() const { return heroData->movementSpeedAdd; }
    float CriticalFactor() const { return heroData->criticalFactor; }
    float CriticalFactorAdd() const { return heroData->criticalFactorAdd; }
    float PhysicalDefense() const { return heroData->physicalDefense; }
    float PhysicalDefenseAdd() const { return heroData->physicalDefenseAdd; }
    float MagicalDefense() const { return heroData->magicalDefense; }
    float MagicalDefenseAdd() const { return heroData->magicalDefenseAdd; }
    float CollectionRange() const { return heroData->collectionRange; }
    float CollectionRangeAdd() const { return heroData->collectionRangeAdd; }
    float SkillHaste() const { return heroData->skillHaste; }
    float SkillHasteAdd() const { return heroData->skillHasteAdd; }
    float UltimateHaste() const { return heroData->ultimateHaste; }
    float UltimateHasteAdd() const { return heroData->ultimateHasteAdd; }
    // This and the attack range have no "Add" beside them, so the class offers no level-up step
    // for either.
    float ElementalResist() const { return heroData->elementResist; }
    float AttackRange() const { return heroData->attackRange; }

    // Must stay on one line, since the table joins its rows with line breaks.
    std::string CombineDataCellIntoJson() const override;
    void UpdateData(const EditedCells& cells) override;

private:
    RecordPtr<::HeroData> heroData;
};

}  // namespace Orbisvale::Data::CMS
