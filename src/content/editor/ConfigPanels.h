/// The table editor's nine panels. The order of a panel's columns is also that of its model's `UpdateData`, and of the
/// headings in its template.
#pragma once

#include <memory>

#include "content/editor/BaseConfigCMS.h"

namespace Orbisvale::Data {

// Shows a stage table: it has no rows until `LoadMapData` has found a stage, and a full load
// empties it again.
class ConfigAutoBehavior : public BaseConfigCMS<CMS::AutoBehaviorModel> {
public:
    // Asked for anew on each call, so the panel follows a table that a load has swapped. The
    // conversion to `Table` needs the content table to derive from `BaseDataCMS` of the same
    // model.
    Table DataConfig() const override { return Content().AutoBehaviorDatas(); }
    void SetConfigRowData(const std::shared_ptr<CMS::AutoBehaviorModel>& rule, ConfigRow& row) override;
};

// This table has no request of its own; it is rebuilt from the battle settings, as are the enemy,
// hero level and skill tables.
class ConfigElemental : public BaseConfigCMS<CMS::ElementModel> {
public:
    Table DataConfig() const override { return Content().ElementDatas(); }
    void SetConfigRowData(const std::shared_ptr<CMS::ElementModel>& element, ConfigRow& row) override;
};

class ConfigEnemy : public BaseConfigCMS<CMS::EnemyModel> {
public:
    Table DataConfig() const override { return Content().EnemyDatas(); }
    void SetConfigRowData(const std::shared_ptr<CMS::EnemyModel>& enemy, ConfigRow& row) override;
};

// Its table can also be replaced alone, by `ForceLoadDatas`.
class ConfigHero : public BaseConfigCMS<CMS::HeroModel> {
public:
    Table DataConfig() const override { return Content().HeroDatas(); }
    void SetConfigRowData(const std::shared_ptr<CMS::HeroModel>& hero, ConfigRow& row) override;
};

class ConfigHeroLevel : public BaseConfigCMS<CMS::HeroLevelModel> {
public:
    Table DataConfig() const override { return Content().HeroLevelDatas(); }
    void SetConfigRowData(const std::shared_ptr<CMS::HeroLevelModel>& level, ConfigRow& row) override;
};

// The rows are the drop rewards of the current stage, not the item list in the battle settings.
class ConfigItem : public BaseConfigCMS<CMS::DropRewardModel> {
public:
    Table DataConfig() const override { return Content().DropRewardDatas(); }
    void SetConfigRowData(const std::shared_ptr<CMS::DropRewardModel>& reward, ConfigRow& row) override;
};

class ConfigSkill : public BaseConfigCMS<CMS::SkillModel> {
public:
    Table DataConfig() const override { return Content().SkillDatas(); }
    void SetConfigRowData(const std::shared_ptr<CMS::SkillModel>& skill, ConfigRow& row) override;
};

// A stage table too, built from the same waves as the drop rewards.
class ConfigWave : public BaseConfigCMS<CMS::WaveModel> {
public:
    Table DataConfig() const override { return Content().WaveDatas(); }
    void SetConfigRowData(const std::shared_ptr<CMS::WaveModel>& wave, ConfigRow& row) override;
};

class ConfigWeapon : public BaseConfigCMS<CMS::WeaponModel> {
public:
    Table DataConfig() const override { return Content().WeaponDatas(); }
    void SetConfigRowData(const std::shared_ptr<CMS::WeaponModel>& weapon, ConfigRow& row) override;
};

}  // namespace Orbisvale::Data
