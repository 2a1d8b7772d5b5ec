/*
 * Writes a weapon record as JSON and applies a row of edited cells to it, converting the columns
 * that are text in the table but numbers in the record.
 */
#include "content/models/WeaponModel.h"

#include "content/models/CellReader.h"
#include "engine/core/Json.h"

namespace Orbisvale::Data::CMS {

std::string WeaponModel::CombineDataCellIntoJson() const {
    return Engine::Json::Write(*weaponData);
}

// The id takes no cell, so an edited row keeps its key. The edits are collected in a copy and
// reach the shared record together at the end.
void WeaponModel::UpdateData(const EditedCells& cells) {
    ::WeaponData weapon = *weaponData;
    CellReader reader(cells);
    reader.Read(weapon.name, weapon.description, weapon.code);
    reader.ReadElement(weapon.elementId);
    // Damage type and range arrive as names and are stored as integers; a missing cell keeps the
    // old number.
    if (const auto cell = reader.Next()) weapon.damageType = CMSDataUtils::ConvertDamageTypeToInt(*cell);
    if (const auto cell = reader.Next()) weapon.damageRange = CMSDataUtils::ConvertAttackTypeToInt(*cell);
    reader.Read(weapon.atkRange, weapon.hitRadius, weapon.rarity);
    reader.Read(weapon.strengthModify, weapon.intelligenceModify, weapon.criticalRateModify,
                weapon.criticalFactorModify, weapon.attackSpeedModify, weapon.vitalityModify,
                weapon.physicalDefenseModify, weapon.magicalDefenseModify, weapon.evadeRateModify,
                weapon.movementSpeedModify, weapon.dropRangeModify, weapon.skillHasteModify,
                weapon.ultimateHasteModify);
    reader.Read(weapon.skillId, weapon.weaponId, weapon.level, weapon.exp, weapon.isNft);
    *weaponData = std::move(weapon);
}

}  // namespace Orbisvale::Data::CMS
