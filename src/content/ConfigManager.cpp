/*
 * Loads the content tables in a fixed order and answers lookups that span them. `LoadDatas`
 * decides whether to join, skip or start a load; `LoadAndRemember` runs it and keeps the success
 * flag; `LoadEveryTable` does the requests. Battle settings arrive as one record, from which the
 * element, skill, level and enemy tables and the synergy map are built. The stage tables are
 * filled separately by `LoadMapData`, from a stage row that must already be loaded.
 */
#include "content/ConfigManager.h"

#include <algorithm>

namespace Orbisvale::Data {

namespace {

/// Swaps in a new, empty table.
template <class Table>
std::shared_ptr<Table> Renew(std::shared_ptr<Table>& table) {
    // The caller gets its own pointer, which lives through a `co_await` in the same expression.
    // The table being filled therefore survives even if another load replaces the member
    // meanwhile.
    table = std::make_shared<Table>();
    return table;
}

}  // namespace

Engine::Task<Tovrin::IService*> ConfigManager::InitializeAsync() {
    LoadDatas().Forget();
    return Engine::Task<Tovrin::IService*>::Done(this);
}

Engine::Task<bool> ConfigManager::LoadDatas(bool forceReload) {
    if (!forceReload) {
        // Checked before `IsLoaded`, which can be true in the middle of a forced load: the new
        // heroes are filled, the old weapons are still in place, and the settings are still on
        // their way.
        if (latestLoad && !latestLoad->IsDone()) return *latestLoad;
        if (IsLoaded()) return Engine::Task<bool>::Done(true);
    }
    latestLoad = LoadAndRemember();
    return *latestLoad;
}

// The flag covers the battle settings, whose failure clears it. An unfilled hero or weapon table
// makes the next unforced load run in full.
bool ConfigManager::IsLoaded() const {
    // Screens reload these two tables on their own, and such a reload can fail.
    return hasLoadData && heroDatas && heroDatas->IsFilled() && weaponDatas && weaponDatas->IsFilled();
}

Engine::Task<bool> ConfigManager::LoadAndRemember() {
    hasLoadData = true;
    try {
        const bool loaded = co_await LoadEveryTable();
        if (!loaded) hasLoadData = false;
        co_return loaded;
    } catch (...) {
        hasLoadData = false;
        // Thrown on so that whoever awaits the shared task sees the failure too.
        throw;
    }
}

Engine::Task<bool> ConfigManager::LoadEveryTable() {
    if (!co_await Renew(heroDatas)->LoadDataFromCMS()) co_return false;

    // Kept here, because a forced load may swap the manager's table while this one waits.
    const auto settings = Renew(battleSettingDatas);
    if (!co_await settings->LoadDataFromCMS()) co_return false;
    BuildBattleTables(*settings->BattleSettingData());
    // Needs the skill table built just above. A synergy that names an unknown skill ends the load
    // here, before weapons and stages.
    if (!LoadListSkillCanBeUpgradeToSynergySkill(settings->BattleSettingData()->synergySkills)) co_return false;

    // The result is not looked at, so the load still counts as successful without weapons.
    co_await Renew(weaponDatas)->LoadDataFromCMS();
    co_await LoadMapAndProgressDataAsync();
    ResetStageTables();
    co_return true;
}

void ConfigManager::BuildBattleTables(const API::CMS::BattleSettingData& settings) {
    // Elements go first, so that a `ConvertElement` call made while the later tables are built
    // finds the new rows.
    Renew(elementDatas)->LoadElementData(settings.elements, settings.elementalEffectTypes);
    Renew(skillDatas)->LoadSkillData(settings.skills);
    Renew(heroLevelDatas)->LoadLevelData(settings.heroLevel);
    Renew(enemyDatas)->LoadEnemyData(settings.enemies);
}

bool ConfigManager::LoadListSkillCanBeUpgradeToSynergySkill(const RecordList<API::CMS::SynergySkill>& synergies) {
    synergyAndSubSkills.clear();
    for (const auto& synergy : synergies) {
        const auto& condition = synergy->ExtraDataDict();
        const std::string* secondId = condition.Find("skill_2_id");
        // Only the presence of "hero_element" matters here; its value is not read.
        if (!secondId || !condition.Contains("hero_element")) continue;

        const auto first = skillDatas->GetDataByID(std::to_string(synergy->skillId));
        const auto second = skillDatas->GetDataByID(*secondId);
        const auto result = skillDatas->GetDataByID(synergy->synergyCode);
        if (!first || !second || !result) return false;

        // The first synergy to give a result code wins; later ones with the same code are passed
        // over.
        if (synergyAndSubSkills.Contains(result->SkillCode())) continue;
        synergyAndSubSkills[result->SkillCode()] = {first->SkillCode(), second->SkillCode()};
    }
    return true;
}

Engine::Task<> ConfigManager::ForceLoadDatas() {
    co_await Renew(heroDatas)->LoadDataFromCMS();
}

Engine::Task<> ConfigManager::LoadSettingData() {
    // `LoadEveryTable` does not include this table, so it stays null until this method runs.
    co_await Renew(gameSettingsData)->LoadDataFromCMS();
}

Engine::Task<> ConfigManager::LoadMapAndProgressDataAsync() {
    co_await Renew(mapDatas)->LoadDataFromCMS();
    co_await Renew(mapUnlockedDatas)->LoadDataFromCMS();
}

void ConfigManager::LoadMapData(std::string_view mapID) {
    if (!mapDatas || mapDatas->Datas().empty()) return;
    const auto stage = mapDatas->GetDataByID(mapID);
    if (!stage) return;

    // Emptied only once the stage is found, so a failed lookup keeps the previous stage's tables.
    ResetStageTables();
    waveDatas->LoadWaveData(stage->Waves());
    dropRewardDatas->LoadRewardData(stage->Waves());
    autoBehaviorDatas->LoadAutoBehaviorData(stage->AutoBehaviors());
}

void ConfigManager::ResetStageTables() {
    Renew(waveDatas);
    Renew(dropRewardDatas);
    Renew(autoBehaviorDatas);
}

RecordPtr<API::CMS::BattleSettingData> ConfigManager::BattleSettings() const {
    return battleSettingDatas ? battleSettingDatas->BattleSettingData() : nullptr;
}

RecordList<API::CMS::SynergySkill> ConfigManager::SynergyDatas() const {
    const auto settings = BattleSettings();
    return settings ? settings->synergySkills : RecordList<API::CMS::SynergySkill>{};
}

std::optional<std::string> ConfigManager::GetSynergyOfThisSkill(std::string_view skillCode) const {
    for (const auto& [synergyCode, sources] : synergyAndSubSkills) {
        if (std::ranges::count(sources, skillCode) > 0) return synergyCode;
    }
    return std::nullopt;
}

RecordPtr<DropItem> ConfigManager::GetDropItemDataById(int id) const {
    const auto settings = BattleSettings();
    if (!settings) return nullptr;
    // The member pointer is applied through each record pointer, so the ids are compared without a
    // lambda.
    const auto found = std::ranges::find(settings->items, id, &DropItem::id);
    return found != settings->items.end() ? *found : nullptr;
}

}  // namespace Orbisvale::Data
