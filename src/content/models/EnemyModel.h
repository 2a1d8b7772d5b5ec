/// An enemy kind. Stats and behaviour that its record lacks read as 0.
#pragma once

#include <string>
#include <vector>

#include "backend/records/EnemyRecords.h"
#include "content/CMSDataUtils.h"
#include "content/models/BaseModelCMS.h"

namespace Orbisvale::Data::CMS {

// Most readers look into the shared record on each call and so follow an edit at once, while the
// two id lists are fixed at construction. Stats come from one optional record and attack values
// from the first behaviour, each through a private helper that supplies zeros.
class EnemyModel : public BaseModelCMS {
public:
    // The record must not be null, since its skills and rewards are walked at once.
    explicit EnemyModel(RecordPtr<Enemy> record);

    std::string ID() const override { return std::to_string(enemyData->enemyId); }
    /// Names its template and its icon.
    const std::string& Code() const { return enemyData->enemyNo; }
    const std::string& Name() const { return enemyData->name; }
    const std::string& Desc() const { return enemyData->description; }
    int Level() const { return enemyData->level; }
    bool IsBoss() const { return enemyData->isBoss; }
    bool IsElite() const { return enemyData->isElite; }
    // Arcane when the record names no element.
    EElement Element() const;
    EAttackType AttackType() const { return CMSDataUtils::ConvertAttackType(enemyData->attackType); }
    EDamageType DamageType() const { return CMSDataUtils::ConvertToDamageType(enemyData->damageType); }
    // In the record's order, with duplicates kept, as text to suit lookups in the skill table.
    const std::vector<std::string>& SkillIDs() const { return skillIDs; }
    /// Keys of the drop reward table.
    const std::vector<std::string>& DropRewardIDs() const { return dropRewardIDs; }

    // The record calls this hp.
    float Vitality() const { return OwnStats().hp; }
    float Strength() const { return OwnStats().strength; }
    float Intelligence() const { return OwnStats().intelligence; }
    float CriticalRate() const { return OwnStats().critChance; }
    float CriticalFactor() const { return OwnStats().critDamage; }
    float PhysicalDefense() const { return OwnStats().physicalDefense; }
    float MagicalDefense() const { return OwnStats().magicalDefense; }
    float ElementalResist() const { return OwnStats().elementalResist; }
    float EvadeRate() const { return OwnStats().evadeChance; }
    float MovementSpeed() const { return OwnStats().movementSpeed; }
    float PolygonCount() const { return OwnStats().polygonCount; }

    // This and the next three readers ignore any behaviour after the first.
    float AttackSpeed() const { return FirstBehavior().attackSpeed; }
    float AttackRange() const { return FirstBehavior().attackRange; }
    float DamageRadius() const { return FirstBehavior().damageRadius; }
    int XpDrop() const { return FirstBehavior().xpDrop; }

    std::string CombineDataCellIntoJson() const override;
    void UpdateData(const EditedCells& cells) override;

private:
    // Do not hold the reference across UpdateData, which may put a new stats record in place of
    // the old one.
    const Stats& OwnStats() const;
    const Behavior& FirstBehavior() const;

    // UpdateData assigns through this pointer instead of replacing it, so other holders of the
    // record see the edit.
    RecordPtr<Enemy> enemyData;
    std::vector<std::string> skillIDs;
    std::vector<std::string> dropRewardIDs;
};

}  // namespace Orbisvale::Data::CMS
