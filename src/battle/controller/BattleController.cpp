/*
 * Ties the battle controller to the scene's lifetime. The scene supplies the controllers named in
 * Describe; OnCreated subscribes to the enemies' events and starts the set-up, and OnDestroyed
 * takes down what the scene supplied. Enemy events pass straight on to the game mode, which set-up
 * creates, so enemies must not die or finish a spawn cycle before then.
 */
#include "battle/controller/BattleController.h"

#include "battle/characters/CharacterCanvas.h"
#include "battle/characters/PlayerControl.h"
#include "battle/enemies/EnemiesController.h"
#include "battle/mode/CameraControl.h"
#include "battle/mode/GameModeController.h"
#include "battle/mode/ManualAimController.h"
#include "battle/screens/GameScreenViewModel.h"
#include "content/ConfigManager.h"
#include "content/session/GameDataService.h"
#include "engine/core/Shared.h"
#include "engine/input/InputActions.h"
#include "engine/scene/Registration.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UISystem.h"
#include "framework/services/ServiceLocator.h"

ENGINE_COMPONENT(Orbisvale::BattleController);

using namespace Engine;

namespace Orbisvale {
namespace {

struct CurrentBattle {
    Ref<BattleController> instance;
};

}  // namespace

void BattleController::Describe(Fields<BattleController>& fields) {
    fields.Add("manualAimController", &BattleController::manualAimController)
        .Add("enemiesController", &BattleController::enemiesController)
        .Add("input", &BattleController::input)
        .Add("cameraControl", &BattleController::cameraControl);
}

// The scene is searched only while the cached reference tests false, so calls during a battle are
// cheap and those outside one search each time.
Ref<BattleController> BattleController::Instance() {
    Ref<BattleController>& instance = Shared<CurrentBattle>().instance;
    if (!instance) instance = Scenes::FindFirst<BattleController>();
    return instance;
}

Data::ConfigManager& BattleController::ConfigManager() {
    return Tovrin::ServiceLocator::GetPlainService<Data::ConfigManager>();
}

Data::GameDataService& BattleController::GameData() {
    return Tovrin::ServiceLocator::GetPlainService<Data::GameDataService>();
}

// The view model arrives during the set-up; until then the count is 0.
int BattleController::KillCount() const {
    return gameViewModel ? gameViewModel->killCount : 0;
}

// Without a mode the factor is 1, which leaves an enemy's values as they are.
float BattleController::EnemyWaveScaler() const {
    return gameModeController ? gameModeController->EnemyScaler() : 1;
}

bool BattleController::IsCursorOverUI() {
    UISystem* ui = FindShared<UISystem>();
    return ui && ui->IsPointerOverUI();
}

void BattleController::OnCreated() {
    // Handlers and input are in place before the set-up routine starts, so nothing it raises goes
    // unheard.
    enemiesController->OnEnemyDeath.Add(this, &BattleController::OnEnemyDeathHandler);
    enemiesController->OnSpawnCycleComplete.Add(this, &BattleController::OnSpawnCycleComplete_Handler);
    enemiesController->OnLoadWave.Add(this, &BattleController::OnLoadWaveHandler);
    BindInput();
    StartRoutine(InitializeAsync());
}

void BattleController::OnDestroyed() {
    // Each reference is tested because the scene may have taken its object down first.
    if (manualAimController) manualAimController->GetNode()->Destroy();
    if (enemiesController) enemiesController->RemoveFromNode();
    if (cameraControl) cameraControl->GetNode()->Destroy();
}

void BattleController::OnEnemyDeathHandler(const std::string& enemyID) {
    gameModeController->OnKillEnemy(enemyID);
}

void BattleController::OnSpawnCycleComplete_Handler() {
    gameModeController->OnSpawnCycleComplete();
}

void BattleController::Cheat_NextWave() {
    // Pending spawns are dropped first, so that they do not mix with the next wave.
    enemiesController->ClearSpawningData();
    LoadNextWave();
}

void BattleController::Cheat_ToggleDebugText() {
    // Flipped before the views are told, so that one reading IsShowingDebugText sees the new
    // value.
    bIsShowingDebugText = !bIsShowingDebugText;
    if (const auto& canvas = playerController->CharacterCanvas()) canvas->UpdateDebugTextVisibility();
    playerController->UpdateDebugText();
    enemiesController->CheatToggleDebugText();
}

}  // namespace Orbisvale
