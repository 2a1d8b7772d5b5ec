/// The content database: one table for each kind of content, loaded from the backend.
///
/// A table is null until a load puts it in place. Every load swaps in a new, empty table before its request, so whoever
/// keeps a table, or a row, goes on reading the old one. Keep the table in a variable while walking its rows.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/tables/AutoBehaviorDatas.h"
#include "content/tables/BattleSettingDatas.h"
#include "content/tables/DropRewardDatas.h"
#include "content/tables/ElementDatas.h"
#include "content/tables/EnemyDatas.h"
#include "content/tables/GameSettingsData.h"
#include "content/tables/HeroDatas.h"
#include "content/tables/HeroLevelDatas.h"
#include "content/tables/MapDatas.h"
#include "content/tables/MapUnlockedDatas.h"
#include "content/tables/SkillDatas.h"
#include "content/tables/WaveDatas.h"
#include "content/tables/WeaponDatas.h"
#include "framework/services/IService.h"

namespace Orbisvale::Data {

class ConfigManager : public Tovrin::IService {
public:
    /// Starts an unforced load, and does not wait for it.
    Engine::Task<Tovrin::IService*> InitializeAsync() override;

    /// Loads heroes, battle settings, weapons, stages and progress, one after another; false when either of the first
    /// two fails. Unforced, it joins a load that is under way, and asks for nothing while heroes, settings and weapons
    /// are all there. A load that really runs empties the stage tables: call `LoadMapData` after it.
    Engine::Task<bool> LoadDatas(bool forceReload = false);
    /// Reloads the heroes only.
    Engine::Task<> ForceLoadDatas();
    Engine::Task<> LoadSettingData();
    Engine::Task<> LoadMapAndProgressDataAsync();
    /// Builds the three stage tables. An unknown stage changes nothing.
    void LoadMapData(std::string_view mapID);

    std::shared_ptr<CMS::HeroDatas> HeroDatas() const { return heroDatas; }
    std::shared_ptr<CMS::EnemyDatas> EnemyDatas() const { return enemyDatas; }
    std::shared_ptr<CMS::ElementDatas> ElementDatas() const { return elementDatas; }
    std::shared_ptr<CMS::SkillDatas> SkillDatas() const { return skillDatas; }
    std::shared_ptr<CMS::WeaponDatas> WeaponDatas() const { return weaponDatas; }
    std::shared_ptr<CMS::HeroLevelDatas> HeroLevelDatas() const { return heroLevelDatas; }
    std::shared_ptr<CMS::MapDatas> MapDatas() const { return mapDatas; }
    std::shared_ptr<CMS::MapUnlockedDatas> MapUnlockedDatas() const { return mapUnlockedDatas; }
    std::shared_ptr<CMS::GameSettingsData> GameSettingsData() const { return gameSettingsData; }

    // The stage tables.
    std::shared_ptr<CMS::WaveDatas> WaveDatas() const { return waveDatas; }
    std::shared_ptr<CMS::AutoBehaviorDatas> AutoBehaviorDatas() const { return autoBehaviorDatas; }
    std::shared_ptr<CMS::DropRewardDatas> DropRewardDatas() const { return dropRewardDatas; }

    /// Empty while no battle settings are loaded.
    RecordList<API::CMS::SynergySkill> SynergyDatas() const;
    /// The base code of the first synergy skill that has this base code among its two sources.
    std::optional<std::string> GetSynergyOfThisSkill(std::string_view skillCode) const;
    /// Absent when the battle settings have no such item.
    RecordPtr<DropItem> GetDropItemDataById(int id) const;

private:
    bool IsLoaded() const;
    Engine::Task<bool> LoadAndRemember();
    Engine::Task<bool> LoadEveryTable();
    void BuildBattleTables(const API::CMS::BattleSettingData& settings);
    bool LoadListSkillCanBeUpgradeToSynergySkill(const RecordList<API::CMS::SynergySkill>& synergies);
    void ResetStageTables();
    RecordPtr<API::CMS::BattleSettingData> BattleSettings() const;

    std::shared_ptr<CMS::HeroDatas> heroDatas;
    std::shared_ptr<CMS::EnemyDatas> enemyDatas;
    std::shared_ptr<CMS::ElementDatas> elementDatas;
    std::shared_ptr<CMS::SkillDatas> skillDatas;
    std::shared_ptr<CMS::WeaponDatas> weaponDatas;
    std::shared_ptr<CMS::HeroLevelDatas> heroLevelDatas;
    std::shared_ptr<CMS::MapDatas> mapDatas;
    std::shared_ptr<CMS::MapUnlockedDatas> mapUnlockedDatas;
    std::shared_ptr<CMS::WaveDatas> waveDatas;
    std::shared_ptr<CMS::AutoBehaviorDatas> autoBehaviorDatas;
    std::shared_ptr<CMS::DropRewardDatas> dropRewardDatas;
    std::shared_ptr<CMS::GameSettingsData> gameSettingsData;
    std::shared_ptr<CMS::BattleSettingDatas> battleSettingDatas;
    /// From a synergy skill's base code to those of its two sources.
    Engine::OrderedMap<std::string, std::vector<std::string>> synergyAndSubSkills;

    /// Set when a load starts, and cleared when one fails.
    bool hasLoadData = false;
    std::optional<Engine::Task<bool>> latestLoad;
};

}  // namespace Orbisvale::Data
