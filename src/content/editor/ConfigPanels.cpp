/*
 * Fills the rows of the table editor's panels, one cell for each value of a model. Every
 * `SetConfigRowData` first calls the inherited version, then passes the values to a `CellWriter`,
 * which picks the text form through the `CellText` overloads and counts the columns. A cell's
 * column is therefore nothing but its position in the sequence of written values. Adding, dropping
 * or moving one shifts all that follow, and the model's `UpdateData` and the template's headings
 * have to change with it.
 */
#include "content/editor/ConfigPanels.h"

#include "engine/core/Enum.h"
#include "engine/core/Text.h"

namespace Orbisvale::Data {

ENGINE_COMPONENT(ConfigAutoBehavior);
ENGINE_COMPONENT(ConfigElemental);
ENGINE_COMPONENT(ConfigEnemy);
ENGINE_COMPONENT(ConfigHero);
ENGINE_COMPONENT(ConfigHeroLevel);
ENGINE_COMPONENT(ConfigItem);
ENGINE_COMPONENT(ConfigSkill);
ENGINE_COMPONENT(ConfigWave);
ENGINE_COMPONENT(ConfigWeapon);

namespace {

// The overloads stand before `CellWriter` because its template finds them by ordinary lookup at
// its own definition; one declared further down would not be found for numbers or strings.
std::string CellText(const std::string& text) {
    return text;
}
std::string CellText(int number) {
    return std::to_string(number);
}
std::string CellText(float number) {
    return Engine::Text::FromFloat(number);
}
// An exact match for flags, which would otherwise turn into the number 1 or 0. A string literal
// would land here as well, since a pointer converts to bool before it converts to `std::string`,
// so pass a `std::string`.
std::string CellText(bool flag) {
    return flag ? "True" : "False";
}

// Scoped enums do not convert to int, so they need this overload. The cell shows the name, not the
// number.
template <class E>
    requires std::is_enum_v<E>
std::string CellText(E value) {
    return Engine::EnumName(value);
}

/// "3-10;7-5;"
std::string CellText(const CMS::CountsById& counts) {
    // Each pair ends with its own semicolon, the last included, and an empty map gives an empty
    // cell.
    std::string text;
    for (const auto& [id, amount] : counts) text += fmt::format("{}-{};", id, amount);
    return text;
}

/// "3;7;"
std::string CellText(const RecordList<HeroSkill>& talents) {
    std::string text;
    for (const auto& talent : talents) text += fmt::format("{};", talent->skillId);
    return text;
}

/// ";3;7"
std::string CellText(const std::vector<std::string>& ids) {
    std::string text;
    // The separator comes before each id, while the talents above have it after, so the two forms
    // cannot be swapped freely.
    for (const std::string& id : ids) text += ";" + id;
    return text;
}

/// Fills a row from left to right.
class CellWriter {
public:
    explicit CellWriter(ConfigRow& row) : row(row) {}

    // The comma fold runs strictly from left to right, so each value takes the next column. The
    // count carries on from one call to the next: where calls are split matters only to the
    // reader.
    template <class... Value>
    void Write(const Value&... values) {
        (row.SetData(column++, CellText(values)), ...);
    }

private:
    ConfigRow& row;
    int column = 0;
};

}  // namespace

void ConfigAutoBehavior::SetConfigRowData(const std::shared_ptr<CMS::AutoBehaviorModel>& rule, ConfigRow& row) {
    BaseConfigCMS::SetConfigRowData(rule, row);
    CellWriter cells(row);
    // Six values fill columns 0 to 5, so the trigger type below lands in column 6.
    cells.Write(rule->ID(), rule->MapID(), rule->Weight(), rule->IsElite(), rule->MaxPolygon(), rule->MinEnemies());
    cells.Write(rule->TriggerType(), rule->TriggerValue(), rule->EnemyDict());
}

void ConfigElemental::SetConfigRowData(const std::shared_ptr<CMS::ElementModel>& element, ConfigRow& row) {
    BaseConfigCMS::SetConfigRowData(element, row);
    CellWriter cells(row);
    cells.Write(element->Element());
    // One multiplier for each value of `EElement`, after the row's own element in column 0. With
    // ten elements that makes eleven columns, and a new enum value would add another.
    for (const EElement target : Engine::EnumValues<EElement>()) cells.Write(element->GetInteractionMultiplier(target));
}

void ConfigEnemy::SetConfigRowData(const std::shared_ptr<CMS::EnemyModel>& enemy, ConfigRow& row) {
    BaseConfigCMS::SetConfigRowData(enemy, row);
    CellWriter cells(row);
    cells.Write(enemy->ID(), enemy->Code(), enemy->Name(), enemy->Desc(), enemy->Level());
    cells.Write(enemy->AttackType(), enemy->DamageType(), enemy->Element());
    // Columns 8 to 18; the attack values start at 19 and the row ends at column 26.
    cells.Write(enemy->Vitality(), enemy->Strength(), enemy->Intelligence(), enemy->CriticalRate(),
                enemy->CriticalFactor(), enemy->PhysicalDefense(), enemy->MagicalDefense(), enemy->ElementalResist(),
                enemy->EvadeRate(), enemy->MovementSpeed(), enemy->PolygonCount());
    cells.Write(enemy->AttackSpeed(), enemy->AttackRange(), enemy->DamageRadius(), enemy->XpDrop());
    cells.Write(enemy->IsBoss(), enemy->IsElite(), enemy->SkillIDs(), enemy->DropRewardIDs());
}

void ConfigHero::SetConfigRowData(const std::shared_ptr<CMS::HeroModel>& hero, ConfigRow& row) {
    BaseConfigCMS::SetConfigRowData(hero, row);
    CellWriter cells(row);
    // Some cells come straight from the backend record, so a hero shown here must have one.
    const HeroData& record = *hero->HeroData();
    cells.Write(hero->ID(), hero->UserID(), record.heroId, hero->Level(), record.exp, record.isActive, record.isNft);
    cells.Write(hero->Name(), hero->Desc(), hero->Story(), hero->Code(), hero->Element(), hero->Rarity(),
                hero->ElementalResist());
    // From here each stat is followed by its added part: strength in column 14, its addition in
    // 15, and so on for thirteen pairs up to column 39. The order is not that of
    // `ECharacterStats`.
    cells.Write(hero->Str(), hero->Str_Add());
    cells.Write(hero->Intelligence(), hero->Intelligence_Add());
    cells.Write(hero->CriticalRate(), hero->CriticalRateAdd());
    cells.Write(hero->AttackSpeed(), hero->AttackSpeedAdd());
    cells.Write(hero->Vitality(), hero->VitalityAdd());
    cells.Write(hero->EvadeRate(), hero->EvadeRateAdd());
    cells.Write(hero->MovementSpeed(), hero->MovementSpeedAdd());
    cells.Write(hero->CriticalFactor(), hero->CriticalFactorAdd());
    cells.Write(hero->PhysicalDefense(), hero->PhysicalDefenseAdd());
    cells.Write(hero->MagicalDefense(), hero->MagicalDefenseAdd());
    cells.Write(hero->CollectionRange(), hero->CollectionRangeAdd());
    cells.Write(hero->SkillHaste(), hero->SkillHasteAdd());
    cells.Write(hero->UltimateHaste(), hero->UltimateHasteAdd());
    // These two have no added part and close the row as columns 40 and 41.
    cells.Write(hero->AttackRange(), hero->Skills());
}

void ConfigHeroLevel::SetConfigRowData(const std::shared_ptr<CMS::HeroLevelModel>& level, ConfigRow& row) {
    BaseConfigCMS::SetConfigRowData(level, row);
    CellWriter cells(row);
    cells.Write(level->Level(), level->NextLevel(), level->NeededExp());
}

void ConfigItem::SetConfigRowData(const std::shared_ptr<CMS::DropRewardModel>& reward, ConfigRow& row) {
    BaseConfigCMS::SetConfigRowData(reward, row);
    CellWriter cells(row);
    // The reward's own id and the id of the item it gives are separate columns.
    cells.Write(reward->ID(), reward->ItemID(), reward->Rate(), reward->ValueMin(), reward->ValueMax());
    cells.Write(reward->Description(), reward->Name(), reward->Code(), reward->Type(), reward->Rarity(),
                reward->ImageURL());
}

void ConfigSkill::SetConfigRowData(const std::shared_ptr<CMS::SkillModel>& skill, ConfigRow& row) {
    BaseConfigCMS::SetConfigRowData(skill, row);
    CellWriter cells(row);
    cells.Write(skill->ID(), skill->FullSkillCode(), skill->Name(), skill->Description());
    cells.Write(skill->SkillType(), skill->SkillCastType(), skill->TargetBehavior());
    cells.Write(skill->Range(), skill->HitCountMax(), skill->Value(), skill->Cooldown());
    // Takes out each backslash-quote pair, so {\"a\":1} is shown as {a:1}. `ParseJsonToDictionary`
    // drops the same pairs and reads both forms alike.
    cells.Write(Engine::Text::Replace(skill->EffectJson(), R"(\")", ""));
    cells.Write(skill->SkillCategory(), skill->SkillElement(), skill->Value2(), skill->Cooldown2(),
                skill->DamageType());
}

void ConfigWave::SetConfigRowData(const std::shared_ptr<CMS::WaveModel>& wave, ConfigRow& row) {
    BaseConfigCMS::SetConfigRowData(wave, row);
    CellWriter cells(row);
    cells.Write(wave->ID(), wave->WaveCode(), wave->BossFlag(), wave->Duration(), wave->EnemyCountRemaining(),
                wave->BossSpawnDelay());
    cells.Write(wave->IsMiniBossWave(), wave->HasAutoBehavior(), wave->HasFixBehavior());
    cells.Write(wave->MaxEnemies(), wave->MaxPolygons(), wave->EnemyDict());
}

void ConfigWeapon::SetConfigRowData(const std::shared_ptr<CMS::WeaponModel>& weapon, ConfigRow& row) {
    BaseConfigCMS::SetConfigRowData(weapon, row);
    CellWriter cells(row);
    cells.Write(weapon->ID(), weapon->Name(), weapon->Description(), weapon->Code());
    cells.Write(weapon->Element(), weapon->DamageType(), weapon->DamageRange());
    cells.Write(weapon->WeaponRange(), weapon->HitRadius(), weapon->Rarity());
    // Thirteen modifiers, in columns 10 to 22.
    cells.Write(weapon->StrengthModify(), weapon->IntelligenceModify(), weapon->CriticalRateModify(),
                weapon->CriticalFactorModify(), weapon->AttackSpeedModify(), weapon->VitalityModify(),
                weapon->PhysicalDefenseModify(), weapon->MagicalDefenseModify(), weapon->EvadeRateModify(),
                weapon->MovementSpeedModify(), weapon->DropRangeModify(), weapon->SkillHasteModify(),
                weapon->UltimateHasteModify());
    // `WeaponId` is a different column from the `ID` that opens the row; the last of the 28
    // columns is the NFT flag.
    cells.Write(weapon->SkillId(), weapon->WeaponId(), weapon->Level(), weapon->Exp(), weapon->IsNft());
}

}  // namespace Orbisvale::Data
