/*
 * Serializes a hero's record and parses a row of 41 cells into it. The reads run in column order
 * on a copy, so adding, dropping or moving one shifts every cell after it.
 */
#include "content/models/HeroModel.h"

#include "content/models/CellReader.h"
#include "engine/core/Json.h"

namespace Orbisvale::Data::CMS {

std::string HeroModel::CombineDataCellIntoJson() const {
    return Engine::Json::Write(*heroData);
}

void HeroModel::UpdateData(const EditedCells& cells) {
    ::HeroData hero = *heroData;
    CellReader reader(cells);
    reader.Read(hero.userId, hero.heroId, hero.level, hero.exp, hero.isActive, hero.isNft);
    reader.Read(hero.name, hero.description, hero.story, hero.code);
    // Cell 11 shows an element's name, but the record stores the backend's id.
    reader.ReadElement(hero.elementId);
    reader.Read(hero.rarity, hero.elementResist);
    // From here to ultimateHaste the cells come in pairs, a value and then its Add: strength takes
    // 14 and 15, ultimateHaste 38 and 39.
    reader.Read(hero.strength, hero.strengthAdd);
    reader.Read(hero.intelligence, hero.intelligenceAdd);
    reader.Read(hero.criticalRate, hero.criticalRateAdd);
    reader.Read(hero.attackSpeed, hero.attackSpeedAdd);
    reader.Read(hero.vitality, hero.vitalityAdd);
    reader.Read(hero.evadeRate, hero.evadeRateAdd);
    reader.Read(hero.movementSpeed, hero.movementSpeedAdd);
    reader.Read(hero.criticalFactor, hero.criticalFactorAdd);
    reader.Read(hero.physicalDefense, hero.physicalDefenseAdd);
    reader.Read(hero.magicalDefense, hero.magicalDefenseAdd);
    reader.Read(hero.collectionRange, hero.collectionRangeAdd);
    reader.Read(hero.skillHaste, hero.skillHasteAdd);
    reader.Read(hero.ultimateHaste, hero.ultimateHasteAdd);
    reader.Read(hero.attackRange);
    // Changing "3;7;" to "7;9;" drops skill 3, keeps a copy of 7 and makes 9 with only its id set.
    reader.ReadIds(hero.skills, &HeroSkill::skillId);
    *heroData = std::move(hero);
}

}  // namespace Orbisvale::Data::CMS
