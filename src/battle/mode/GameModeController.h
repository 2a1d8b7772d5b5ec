/// The rules that differ between a mission and endless mode: how strong enemies are, when time is up, and who has won.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "content/GameEnums.h"

namespace Orbisvale::Data {
class ConfigManager;
}
namespace Orbisvale::Data::CMS {
class MapModel;
}

namespace Orbisvale::Control {

class GameModeController {
public:
    /// Seconds. A mission's clock stops here, whatever its stage's limit.
    static constexpr int kLongestMission = 900;

    /// The difficulty is the one in `GameDataService`.
    void Initialize(EGameMode gameMode, std::string_view mapID, const Data::ConfigManager& configManager);

    /// The content id of the stage, even one that the content lacks.
    const std::string& CurrentMapID() const { return currentMapID; }
    /// Null for a stage that the content lacks.
    const std::shared_ptr<Data::CMS::MapModel>& MapData() const { return mapData; }
    int MissionTimeLimit() const;
    bool HasKillMapBoss() const { return hasKillMapBoss; }
    /// 1 at difficulty 1.
    float EnemyScaler() const;
    /// A mission is won by killing the boss, and then outlasting it by the stage's unlock time.
    bool EvaluateUnlockCondition(float totalPlayTime) const;

    /// Any enemy with the boss's content id counts as the boss.
    void OnKillEnemy(std::string_view enemyID);
    /// Ends a mission whose time is up.
    void OnUpdateGameTime(float totalPlayTime) const;
    /// No mode changes with the waves; only endless mode's rounds of them count.
    void OnLoadNewWave(int /*currentWave*/) {}
    void OnSpawnCycleComplete();

private:
    EGameMode currentGameMode = EGameMode::Mission;
    std::string currentMapID;
    std::shared_ptr<Data::CMS::MapModel> mapData;
    bool hasKillMapBoss = false;
    float bossKillTime = -1;
    /// What each step of difficulty adds to the enemy scaler.
    float missionScaler = 0.03f;
    float endlessScaler = 0.03f;
    float currentDifficult = 1;
};

}  // namespace Orbisvale::Control
