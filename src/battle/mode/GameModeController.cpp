/*
 * Holds the state by which a battle is judged: `Initialize` takes the stage's numbers, and boss
 * kills and finished spawn cycles change them. Each clock update compares the play time with the
 * limit, at which a mission ends as won or lost; endless mode is not ended here.
 */
#include "battle/mode/GameModeController.h"

#include <algorithm>

#include "battle/controller/BattleController.h"
#include "content/ConfigManager.h"
#include "content/session/GameDataService.h"

namespace Orbisvale::Control {
namespace {

constexpr float kDifficultyPerCycle = 0.5f;
constexpr float kHighestDifficulty = 20;

}  // namespace

void GameModeController::Initialize(EGameMode gameMode, std::string_view mapID,
                                    const Data::ConfigManager& configManager) {
    currentGameMode = gameMode;
    currentMapID = mapID;
    bossKillTime = -1;
    currentDifficult = static_cast<float>(BattleController::GameData().MapLevel);
    mapData = configManager.MapDatas()->GetDataByID(currentMapID);
    // Without stage data the scalers keep their values, the time limit is `kLongestMission`, and
    // no kill counts as the boss's.
    if (!mapData) return;

    missionScaler = mapData->Scaler();
    endlessScaler = mapData->EndlessScaler();
}

int GameModeController::MissionTimeLimit() const {
    return mapData && mapData->NormalSurvivalTime() > 0 ? mapData->NormalSurvivalTime() : kLongestMission;
}

float GameModeController::EnemyScaler() const {
    const float scaler = currentGameMode == EGameMode::Endless ? endlessScaler : missionScaler;
    // With a scaler of 0.03, difficulty 11 gives 0.03 * 10 + 1 = 1.3.
    return scaler * (currentDifficult - 1) + 1;
}

bool GameModeController::EvaluateUnlockCondition(float totalPlayTime) const {
    if (!hasKillMapBoss) return false;
    // With an unlock time of 60 and the boss killed at 500, this holds from 560 on; an unlock time
    // of 0 or less needs only the kill.
    return mapData->UnlockTime() <= 0 || totalPlayTime - bossKillTime >= static_cast<float>(mapData->UnlockTime());
}

void GameModeController::OnKillEnemy(std::string_view enemyID) {
    if (!mapData || !mapData->Boss() || mapData->Boss()->ID() != enemyID) return;

    const auto battle = BattleController::Instance();
    // Flag and time are set before the battle is told, so a check made in response already counts
    // the kill.
    hasKillMapBoss = true;
    bossKillTime = battle->TotalPlayTime();
    battle->OnMapBossKilled();
}

void GameModeController::OnUpdateGameTime(float totalPlayTime) const {
    if (currentGameMode == EGameMode::Endless || totalPlayTime < static_cast<float>(MissionTimeLimit())) return;
    BattleController::Instance()->BattleOver(EvaluateUnlockCondition(totalPlayTime) ? "win" : "lose");
}

void GameModeController::OnSpawnCycleComplete() {
    // From 19, two cycles reach 20, and later ones change nothing.
    currentDifficult = std::min(currentDifficult + kDifficultyPerCycle, kHighestDifficulty);
}

}  // namespace Orbisvale::Control
