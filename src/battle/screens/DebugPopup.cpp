/*
 * A popup of cheats for the running battle. `Show` fills its fields from the current state, and
 * the handlers then act on the battle, the hero, the enemies or the shared game data. Cheats such
 * as levelling up or spawning an enemy finish through `OnOkButtonClicked`, which gives control
 * back and hides the popup, while edited fields and toggles leave it open. Loading the main screen
 * and restarting skip `Close` and deal with the pause themselves.
 */
#include "battle/screens/DebugPopup.h"

#include "battle/enemies/EnemiesController.h"
#include "battle/enemies/WaveSpawner.h"
#include "battle/mode/CameraControl.h"
#include "battle/screens/BattleView.h"
#include "battle/screens/GameScreen.h"
#include "battle/screens/GameScreenViewModel.h"
#include "battle/weapons/HoverWeapon.h"
#include "battle/weapons/HoverWeaponControl.h"
#include "content/ConfigManager.h"
#include "content/session/GameDataService.h"
#include "engine/core/Text.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "framework/dispatcher/MessageSender.h"
#include "framework/services/GamePrefs.h"
#include "framework/ui/UIService.h"

ENGINE_COMPONENT(Orbisvale::DebugPopup);

using namespace Engine;
using BattleView::Battle;
using BattleView::Hero;

namespace Orbisvale {
namespace {

/// The cap that a battle starts with. The field shows it whatever the cap has become.
constexpr const char* kUsualEnemyCap = "20";

// The flag is cleared first, so that the refresh of the movement input already finds the cheat
// menu closed. Both `Close` and `LoadMainScreen` come through here.
void GiveControlBack() {
    Battle().IsInCheatingMenu = false;
    Battle().RefreshMoveInputAfterCheatMenu();
    Battle().UnpauseGame(false);
}

}  // namespace

void DebugPopup::Describe(Fields<DebugPopup>& fields) {
    using Self = DebugPopup;
    fields.Inherit<UIPopupBase>()
        .Add("txtCurrentEnemies", &Self::txtCurrentEnemies)
        .Add("inputMaxEnemies", &Self::inputMaxEnemies)
        .Add("inputSpawnID", &Self::inputSpawnID)
        .Add("inputCameraDistance", &Self::inputCameraDistance)
        .Add("inputGameSpeed", &Self::inputGameSpeed)
        .Add("txtTimeWeaponFlyTo", &Self::txtTimeWeaponFlyTo)
        .Add("txtTimeWeaponFlyBack", &Self::txtTimeWeaponFlyBack)
        .Add("battleTimeInput", &Self::battleTimeInput)
        .Add("inputAddSkill", &Self::inputAddSkill);
    // The compiler does not check these names against the members, so a change to either has to be
    // made with the other in mind.
    fields.Handler("OnOkButtonClicked", &Self::OnOkButtonClicked)
        .Handler("OnQuitButtonClicked", &Self::OnQuitButtonClicked)
        .Handler("LoadMainScreen", &Self::LoadMainScreen)
        .Handler("SetBattleTime", &Self::SetBattleTime)
        .Handler("OnGeneralLevelUpButtonClicked", &Self::OnGeneralLevelUpButtonClicked)
        .Handler("OnGeneralKillAllEnemiesButtonClicked", &Self::OnGeneralKillAllEnemiesButtonClicked)
        .Handler("OnGeneralNextWaveButtonClicked", &Self::OnGeneralNextWaveButtonClicked)
        .Handler("OnGeneralResetSkillButtonClicked", &Self::OnGeneralResetSkillButtonClicked)
        .Handler("OnGeneralToggleDebugTextButtonClicked", &Self::OnGeneralToggleDebugTextButtonClicked)
        .Handler("OnGeneralRestartButtonClicked", &Self::OnGeneralRestartButtonClicked)
        .Handler("OnMaxEnemiesInputEndEdit", &Self::OnMaxEnemiesInputEndEdit)
        .Handler("OnGeneralSpawnIdButtonClicked", &Self::OnGeneralSpawnIdButtonClicked)
        .Handler("OnGeneralClearAllPrefsButtonClicked", &Self::OnGeneralClearAllPrefsButtonClicked)
        .Handler("OnCameraLongDistanceInputEndEdit", &Self::OnCameraLongDistanceInputEndEdit)
        .Handler("OnToggleDisplaySkillRange", &Self::OnToggleDisplaySkillRange)
        .Handler("OnInputGameSpeedEndEdit", &Self::OnInputGameSpeedEndEdit)
        .Handler("OnFullHealButtonClicked", &Self::OnFullHealButtonClicked)
        .Handler("OnInvincivleToogle", &Self::OnInvincivleToogle)
        .Handler("OnbtnAddSkillClicked", &Self::OnbtnAddSkillClicked);
}

Task<> DebugPopup::Show() {
    txtCurrentEnemies->SetText(std::to_string(Battle().EnemiesController()->CurrentEnemiesCount()));
    inputMaxEnemies->SetText(kUsualEnemyCap);
    // Starts blank at each showing, so an ID typed earlier is not spawned again by accident.
    inputSpawnID->SetText({});
    inputCameraDistance->SetText(Text::FromFloat(Battle().CameraControl()->CameraDistance()));
    // Only a hover weapon has flight times. With another kind of weapon the two texts keep what
    // they showed before.
    if (const auto weapon = Hero().CurrentWeapon().As<Weapon::HoverWeapon>()) {
        txtTimeWeaponFlyTo->SetText(Text::FromFloat(weapon->TimeFlyToTarget()) + " s");
        txtTimeWeaponFlyBack->SetText(Text::FromFloat(weapon->TimeFlyBackToOwner()) + " s");
    }
    inputGameSpeed->SetText(Text::FromFloat(BattleController::GameData().CurrentGameSpeed()));
    return UIPopupBase::Show();
}

void DebugPopup::Close(bool showsDebugButton) {
    Battle().IsShowingDebugButton = showsDebugButton;
    GiveControlBack();
    Hide();
}

// Also the common way out of several cheats below, which therefore leave the debug button switched
// on and the battle unpaused.
void DebugPopup::OnOkButtonClicked() {
    Close(/*showsDebugButton=*/true);
}

void DebugPopup::OnQuitButtonClicked() {
    Close(/*showsDebugButton=*/false);
}

void DebugPopup::OnGeneralLevelUpButtonClicked() {
    Hero().CheatLevelUp();
    OnOkButtonClicked();
}

void DebugPopup::OnGeneralKillAllEnemiesButtonClicked() {
    Battle().EnemiesController()->KillAllEnemies();
    OnOkButtonClicked();
}

void DebugPopup::OnGeneralNextWaveButtonClicked() {
    Battle().Cheat_NextWave();
    OnOkButtonClicked();
}

void DebugPopup::OnGeneralResetSkillButtonClicked() {
    Hero().CheatResetSkill();
    OnOkButtonClicked();
}

void DebugPopup::OnGeneralToggleDebugTextButtonClicked() {
    Battle().Cheat_ToggleDebugText();
    OnOkButtonClicked();
}

void DebugPopup::OnGeneralSpawnIdButtonClicked() {
    // The text is handed on as typed, and the hero's position is the place to spawn at.
    Battle().EnemiesController()->WaveSpawnerControl().SpawnEnemy(Hero().Position(), inputSpawnID->GetText(), false);
    OnOkButtonClicked();
}

/// The new screen replaces the battle's own, so it has to take over its view model and catch up with it.
Task<> DebugPopup::LoadMainScreen() {
    // Control goes back before the wait below, so the battle is no longer paused by this popup
    // while the new screen loads.
    GiveControlBack();
    const auto shown = Battle().GameViewModel();
    // The new screen gets the same view model that the old one used. The updates must follow this
    // wait, since only then is there a new screen to receive them.
    const auto screen = co_await UIService::ShowScreen<GameScreen>(shown);
    screen->InitSkills();
    shown->UpdateKillCount();
    shown->UpdateTimer();
    // The experience passed in is the view model's own, so no new amount comes in.
    shown->UpdateXP(-1, shown->playerXp);
    shown->UpdateMapBossProperty();
}

void DebugPopup::SetBattleTime() {
    // Text that is not a whole number is ignored without a message, and the battle's time stays as
    // it was.
    if (const auto seconds = Text::ParseInt(battleTimeInput->GetText())) Battle().DebugSetTotalPlayTime(*seconds);
}

void DebugPopup::OnGeneralRestartButtonClicked() {
    // Unpauses with true, where `GiveControlBack` passes false, and does so before the restart,
    // whose task nobody waits for.
    Battle().UnpauseGame(true);
    Battle().Restart().Forget();
}

void DebugPopup::OnMaxEnemiesInputEndEdit(const std::string& inputStr) {
    // "35" makes the cap 35, while "abc" leaves it alone and logs a warning.
    if (const auto cap = Text::ParseInt(inputStr)) {
        Battle().EnemiesController()->maxEnemySpawned = *cap;
    } else {
        Log::Warning("\"{}\" is not a number of enemies", inputStr);
    }
}

void DebugPopup::OnGeneralClearAllPrefsButtonClicked() {
    GamePrefs::ClearGameData();
}

void DebugPopup::OnCameraLongDistanceInputEndEdit(const std::string& inputDistance) {
    if (const auto distance = Text::ParseFloat(inputDistance))
        Battle().CameraControl()->UpdateCameraDistance(*distance);
}

void DebugPopup::OnToggleDisplaySkillRange(bool isOn) {
    // The setting is stored before the weapon control is told to update, so that the update can
    // already read the new value.
    BattleController::GameData().IsShowingWeaponSkillRange = isOn;
    Hero().WeaponControl()->UpdateOnDebugConfig();
}

void DebugPopup::OnInputGameSpeedEndEdit(const std::string& input) {
    if (const auto speed = Text::ParseFloat(input)) BattleController::GameData().SetCurrentGameSpeed(*speed);
}

void DebugPopup::OnFullHealButtonClicked() {
    // Heals exactly what is missing: at 70 of 100 hit points that is 30, and at full health 0.
    Hero().ReceiveHeal(Hero().MaxHP() - Hero().HP());
}

void DebugPopup::OnInvincivleToogle(bool isOn) {
    // The toggle is the reverse of the field: switched on, it means that the hero cannot be
    // damaged.
    Hero().canBeDamaged = !isOn;
}

Task<> DebugPopup::OnbtnAddSkillClicked() {
    // Blank text and an ID without a row both end quietly here; only the lack of a free slot is
    // logged.
    if (Text::IsBlank(inputAddSkill->GetText())) co_return;
    const SkillRow row = BattleController::ConfigManager().SkillDatas()->GetDataByID(inputAddSkill->GetText());
    if (!row) co_return;
    // Which slots are searched depends on whether the skill is a combat skill. A negative result
    // means that none is free.
    const int slot = Hero().GetEmptySkillSlot(row->SkillCategory() == ESkillCategory::Combat);
    if (slot < 0) co_return Log::Warning("No free slot for {}", row->FullSkillCode());

    // The message goes out only after the skill is in its slot, so that whoever refreshes the list
    // on hearing it finds the new skill there.
    co_await Hero().SetSkillToSkillSlot(slot, row);
    Tovrin::Dispatcher::MessageSender::SendMessage(MessageIds::kUpdateSkillList);
    // Reached only on success, so an ID that was turned down stays in the field to be corrected.
    inputAddSkill->SetText({});
}

}  // namespace Orbisvale
