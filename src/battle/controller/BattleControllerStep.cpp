/*
 * Drives a running battle from the fixed step. Each step moves the hero and the enemies; slower
 * ticks let them attack, count the clocks, refresh paths and the nearest enemy, and load the next
 * wave when it is due. OnLoadWaveHandler sets the wave's clocks and numbers, CountTime runs the
 * clocks down and IsNextWaveDue judges by them. A fight with the map's boss sets
 * isFightingMapBoss, which holds back paths and waves until OnMapBossKilled clears it.
 */
#include <algorithm>

#include "analytics/driver/Analytics.h"
#include "battle/characters/PlayerControl.h"
#include "battle/controller/BattleController.h"
#include "battle/enemies/EnemiesController.h"
#include "battle/mode/GameModeController.h"
#include "battle/mode/MapControl.h"
#include "battle/screens/GameScreenViewModel.h"
#include "battle/weapons/BaseWeapon.h"
#include "content/ConfigManager.h"
#include "content/session/GameDataService.h"
#include "framework/audio/BGMService.h"
#include "framework/services/Utils.h"
#include "skills/skills/BaseSkill.h"

using namespace Engine;

namespace Orbisvale {
namespace {

constexpr float kAttackTick = 0.2f;
constexpr float kBattleSecond = 1;

/// The surplus is dropped and the sum is a 32-bit float, which makes the two periods 11 and 51 steps. Attack speeds
/// and stage lengths are tuned to that.
bool Elapsed(float& timer, float period) {
    // With steps of 0.02 the tenth sum falls a hair short of 0.2f, so the eleventh step fires,
    // after about 0.22 seconds.
    timer += Time::kFixedDelta;
    if (timer < period) return false;
    timer = 0;
    return true;
}

}  // namespace

void BattleController::OnFixedUpdate() {
    // Once the hero is dead the enemies stand still as well, and the clocks stop.
    if (!hasInitialize || IsGameOver || !playerController || playerController->IsDeath()) return;

    StepCharacters();
    if (Elapsed(timer02Sec, kAttackTick)) {
        playerController->UpdateAttack();
        enemiesController->FixedUpdateEnemies();
    }
    if (Elapsed(timer1Sec, kBattleSecond)) RunBattleSecond();
}

void BattleController::StepCharacters() {
    playerController->CheckForUpdate();
    playerController->UpdateMovement();
    playerController->UpdateCharacterEffects();
    playerController->UpdateAutoSkill();

    // Read after the hero has moved, so that the enemies head for this step's position and not the
    // last one's.
    const Vector3 heroPosition = playerController->Position();
    enemiesController->CheckForUpdate();
    enemiesController->UpdateEnemiesMoving(heroPosition);
    enemiesController->UpdateMiniBossWave(Time::kFixedDelta);
    enemiesController->UpdateSpawning(heroPosition);
    enemiesController->UpdateEffects();
    enemiesController->UpdateAutoSkill();
}

void BattleController::RunBattleSecond() {
    // Comes first, so that IsNextWaveDue below sees this tick already taken off the wave's clocks.
    CountTime();
    if (!isFightingMapBoss) enemiesController->UpdateEnemiesCalculatePath(playerController->Position());
    UpdateNearestEnemyToPlayer();
    if (!isFightingMapBoss && IsNextWaveDue()) LoadNextWave();
}

void BattleController::CountTime() {
    const Ref<BaseSkill>& ultimate = playerController->WeaponSkill();
    gameViewModel->UpdateSkillCooldown(playerController->HasSkill() && ultimate ? ultimate->GetCooldownRemainTime()
                                                                                : -1);

    --waveHalfTimer;
    --waveTimer;
    ++fTotalPlayTime;
    if (GameData().SelectedGameMode == EGameMode::Mission) {
        // Only a mission's time is capped; in the other modes it counts on.
        fTotalPlayTime = Clamp<float>(fTotalPlayTime, 0, Control::GameModeController::kLongestMission);
    }

    UpdateTimerUI();
    gameModeController->OnUpdateGameTime(fTotalPlayTime);
    RefreshBattleMarker();
}

// Only a mission whose map data is there counts down: with a limit of 600 and 125 played it shows
// 475, where any other battle shows 125.
void BattleController::UpdateTimerUI() {
    const int played = FloorToInt(fTotalPlayTime);
    const bool countsDown =
        GameData().SelectedGameMode == EGameMode::Mission && gameModeController && gameModeController->MapData();
    gameViewModel->timer = Utils::BeautifyTimer(countsDown ? gameModeController->MissionTimeLimit() - played : played);
    gameViewModel->UpdateTimer();
}

void BattleController::RefreshBattleMarker() {
    // Once the end has been tracked, a late progress update must not follow it.
    if (battleEndTracked) return;
    Analytics::UpdateBattle(GameData().SelectedMapId, EnumName(GameData().SelectedGameMode), FloorToInt(fTotalPlayTime),
                            waveCount, KillCount());
}

void BattleController::UpdateNearestEnemyToPlayer() {
    enemiesController->UpdateNearestEnemyToPlayer(playerController->Position(), playerController->targetMode,
                                                  playerController->CurrentWeapon()->Data()->WeaponRange());
}

bool BattleController::IsNextWaveDue() const {
    if (waveTimer <= 0) return true;
    const auto alive = static_cast<float>(enemiesController->CurrentEnemiesCount());
    // The share is a fraction, not a percentage. A wave of 60 ticks with 40 enemies and a share of
    // 0.25 may give way from tick 30 on, once 10 or fewer are alive; at tick 60 it does so
    // regardless. The test for more than zero enemies guards the division.
    return waveHalfTimer <= 0 && totalEnemyInWave > 0 && alive / totalEnemyInWave <= enemyPercentToNextWave;
}

void BattleController::LoadNextWave() {
    ++waveCount;
    // WaveIndex is what OnLoadWaveHandler passes to the game mode, so it is stepped before the
    // load; waveCount goes into the battle's progress report.
    ++WaveIndex;
    enemiesController->LoadWaveData(ConfigManager(), GameData().SelectedGameMode);
}

void BattleController::OnLoadWaveHandler(const Data::CMS::WaveModel& wave) {
    waveTimer = static_cast<float>(wave.Duration());
    waveHalfTimer = waveTimer / 2;
    enemyPercentToNextWave = wave.EnemyCountRemaining();
    // Enemies left over from earlier waves count too: 30 new ones and 10 still alive make 40.
    totalEnemyInWave = static_cast<float>(wave.TotalEnemyCount() + enemiesController->CurrentEnemiesCount());
    gameModeController->OnLoadNewWave(WaveIndex);
}

void BattleController::OnPlayerEnterBossArena(Ref<Node> bossSpawnTransform) {
    if (!gameModeController->MapData()->Boss()) {
        // The fight never begins here: isFightingMapBoss stays unset, so the waves go on.
        Log::Error("Boss map data not found!");
        mapControl->DeactivateBossArena();
        return;
    }
    StartRoutine(FightMapBoss(std::move(bossSpawnTransform)));
}

Task<> BattleController::FightMapBoss(Ref<Node> bossSpawnTransform) {
    // The spawners stop before the enemies are killed, so that no new ones take their place.
    enemiesController->StopSpawners();
    enemiesController->KillAllEnemies();
    // Set before the wait for the boss, so that no wave is loaded while it is on its way.
    isFightingMapBoss = true;
    const auto boss = gameModeController->MapData()->Boss();
    // A boss that does not come must not leave the hero shut in. The game mode hears of no kill.
    if (!co_await enemiesController->SpawnMapBoss(std::move(bossSpawnTransform), boss)) OnMapBossKilled();
}

void BattleController::OnMapBossKilled() {
    PlayStageMusic();
    // The wave's clocks kept counting during the fight, so the next wave may be due at the very
    // next battle tick.
    isFightingMapBoss = false;
    enemiesController->StartSpawners();
    mapControl->DeactivateBossArena();
    gameViewModel->UpdateMapBossProperty();
}

void BattleController::PlayStageMusic() {
    BGMService::PlayTrack("Sounds/bgm_" + GameData().SelectedMapCode).Forget();
}

}  // namespace Orbisvale
