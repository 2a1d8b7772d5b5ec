/*
 * Gathers an enemy's record, with its optional stats, element and behaviours, behind one model.
 * Readers fall back to shared empty records where a part is absent. An update edits a copy, gives
 * changed parts new records, and assigns the whole at the end, so a throw on the way changes
 * nothing.
 */
#include "content/models/EnemyModel.h"

#include "content/ConfigManager.h"
#include "content/models/CellReader.h"
#include "engine/core/Json.h"
#include "framework/services/ServiceLocator.h"

namespace Orbisvale::Data::CMS {

namespace {

// Fail reports the cell read last, so this has to run before the reader moves on. With no skill
// table, any listed skill is refused.
void RequireKnownSkills(const RecordList<API::CMS::SkillData>& skills, const CellReader& reader) {
    const auto table = Tovrin::ServiceLocator::GetPlainService<ConfigManager>().SkillDatas();
    for (const auto& skill : skills) {
        if (!table || !table->GetDataByID(std::to_string(skill->id))) reader.Fail("names an unknown skill");
    }
}

}  // namespace

EnemyModel::EnemyModel(RecordPtr<Enemy> record) : enemyData(std::move(record)) {
    for (const auto& skill : enemyData->skills) skillIDs.push_back(std::to_string(skill->id));
    for (const auto& reward : enemyData->rewards) dropRewardIDs.push_back(std::to_string(reward->id));
}

EElement EnemyModel::Element() const {
    return enemyData->element ? CMSDataUtils::ConvertElement(enemyData->element->id) : EElement::Arcane;
}

const Stats& EnemyModel::OwnStats() const {
    static constexpr Stats kNone;
    return enemyData->stats ? *enemyData->stats : kNone;
}

const Behavior& EnemyModel::FirstBehavior() const {
    static const Behavior kNone;
    return enemyData->behaviors.empty() ? kNone : *enemyData->behaviors.front();
}

std::string EnemyModel::CombineDataCellIntoJson() const {
    return Engine::Json::Write(*enemyData);
}

void EnemyModel::UpdateData(const EditedCells& cells) {
    Enemy enemy = *enemyData;
    CellReader reader(cells);
    // Cells 1 to 5; the damage type is cell 6, the element 7, the stats 8 to 18, the behaviour 19
    // to 22.
    reader.Read(enemy.enemyNo, enemy.name, enemy.description, enemy.level, enemy.attackType);
    reader.ReadDamageType(enemy.damageType);
    // The global qualifier is needed because the member function Element hides the record type
    // here.
    if (::Element element; reader.ReadElement(element.id)) enemy.element = MakeRecord(element);

    Stats stats = OwnStats();
    // Without an edited stat, an enemy that has no stats stays without them.
    if (reader.Read(stats.hp, stats.strength, stats.intelligence, stats.critChance, stats.critDamage,
                    stats.physicalDefense, stats.magicalDefense, stats.elementalResist, stats.evadeChance,
                    stats.movementSpeed, stats.polygonCount)) {
        enemy.stats = MakeRecord(stats);
    }

    Behavior behavior = FirstBehavior();
    reader.Read(behavior.attackSpeed, behavior.attackRange, behavior.damageRadius, behavior.xpDrop);
    // Puts in a new record rather than writing through the old one, which the original enemy still
    // shares. The four cells above are read even when the list is empty, to keep later columns in
    // step.
    if (!enemy.behaviors.empty()) enemy.behaviors.front() = MakeRecord(behavior);

    reader.Read(enemy.isBoss, enemy.isElite);
    if (reader.ReadIds(enemy.skills, &API::CMS::SkillData::id)) RequireKnownSkills(enemy.skills, reader);
    reader.ReadIds(enemy.rewards, &Reward::id);
    *enemyData = std::move(enemy);
}

}  // namespace Orbisvale::Data::CMS
