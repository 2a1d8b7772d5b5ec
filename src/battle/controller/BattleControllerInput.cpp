/*
 * Stops and restarts battle time and sound, switches between the two input maps and routes the
 * player's actions to the hero. Pausing works through the global time scale: zero means paused,
 * and both the pause action and the application's own pause read that value to decide what to do.
 * Stick input goes to the on-screen joystick as well as to the hero, and while the cheating menu
 * is open both get zero.
 */
#include "battle/characters/PlayerControl.h"
#include "battle/controller/BattleController.h"
#include "battle/screens/GameScreenViewModel.h"
#include "content/session/GameDataService.h"
#include "engine/input/InputActions.h"
#include "framework/audio/SoundService.h"
#include "framework/services/ServiceLocator.h"

using namespace Engine;
using Tovrin::ServiceLocator;

namespace Orbisvale {
namespace {

constexpr const char* kPlayerMap = "Player";
constexpr const char* kInterfaceMap = "UI";

}  // namespace

void BattleController::PauseGame(bool updateUINeeded) {
    // The order matters: hasInitialize is set only after the hero exists, so it guards the use of
    // playerController.
    if (!hasInitialize || IsGameOver || playerController->IsDeath()) return;
    Time::SetScale(0);
    ServiceLocator::GetPlainService<SoundService>().Pause();
    if (updateUINeeded) gameViewModel->UpdateUIPause(true);
}

void BattleController::UnpauseGame(bool updateUINeeded) {
    // Unlike PauseGame this has no conditions, as BuildBattle calls it before the hero exists. The
    // scale comes from the session's game speed, not from a fixed 1.
    Time::SetScale(GameData().CurrentGameSpeed());
    ServiceLocator::GetPlainService<SoundService>().UnPause();
    if (updateUINeeded && gameViewModel) gameViewModel->UpdateUIPause(false);
}

void BattleController::OnPause(bool paused) {
    Log::Info("Application paused: {}", paused);
    // Coming back does not resume the battle: that is for the player to do.
    if (!paused) {
        CheckSessionStillOpenAsync().Forget();
    } else if (Time::Scale() != 0) {
        // A scale of zero means that the battle is paused already, so it is not paused twice.
        PauseGame(true);
    }
}

void BattleController::SwitchInputScheme_Player() {
    input->SwitchMap(kPlayerMap);
}

void BattleController::SwitchInputScheme_UI() {
    input->SwitchMap(kInterfaceMap);
}

/// The "UI" map is heard by whichever popup or dialog has switched to it.
void BattleController::BindInput() {
    // The results are used without a null test, so every name below must exist in the "Player"
    // map.
    const auto action = [this](std::string_view name) { return input->Find(kPlayerMap, name); };
    action("Move")->anyPhase.Add(this, &BattleController::OnMove);
    action("Attack")->anyPhase.Add(this, &BattleController::OnAttack);
    action("PauseGame")->performed.Add(this, &BattleController::OnPauseGame);
    action("WeaponSkill")->performed.Add(this, &BattleController::ActivateWeaponSkill);
    action("FirstSkill")->performed.Add(this, &BattleController::ActivateFirstSkillSlot);
    action("SecondSkill")->performed.Add(this, &BattleController::ActivateSecondSkillSlot);
    action("Utility")->performed.Add(this, &BattleController::ActivateUtility);
}

void BattleController::OnMove(const ActionEvent& action) {
    const Vector2 stick = IsInCheatingMenu ? Vector2(0) : action.value;
    if (gameViewModel) gameViewModel->UpdateJoystickInput(stick.x, stick.y);
    if (!playerController) return;

    if (IsInCheatingMenu) {
        // The action still carries the real stick, so the hero gets an explicit zero in its place.
        playerController->SetMoveDirection(kZero);
    } else {
        playerController->OnMove(action);
    }
}

void BattleController::RefreshMoveInputAfterCheatMenu() {
    const auto move = input->Find("Move");
    if (!playerController || !move) return;

    const Vector2 stick = move->Value();
    if (gameViewModel) gameViewModel->UpdateJoystickInput(stick.x, stick.y);
    // The stick's y becomes the world's z: a stick of (0, 1) gives the direction (0, 0, 1).
    playerController->SetMoveDirection({stick.x, 0, stick.y});
}

void BattleController::OnAttack(const ActionEvent& action) {
    if (playerController) playerController->OnAttack(action);
}

void BattleController::OnPauseGame(const ActionEvent& action) {
    if (IsGameOver || !action.IsPerformed()) return;

    Log::Info("OnPauseGame: {}", Time::Scale());
    if (Time::Scale() != 0) {
        PauseGame(true);
    } else {
        UnpauseGame(true);
    }
}

void BattleController::ActivateWeaponSkill(const ActionEvent& /*action*/) {
    if (playerController) playerController->ActivateWeaponSkill();
}

void BattleController::ActivateSkillSlot(int index) {
    if (playerController) playerController->ActivateSkill(index);
}

}  // namespace Orbisvale
