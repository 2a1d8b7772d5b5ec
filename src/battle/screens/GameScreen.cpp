/*
 * Draws the battle's figures and skill icons and turns button presses into calls on the hero and
 * the battle. Initialize comes first, since it picks the desktop or mobile set of widgets that the
 * rest of the screen draws into. Show then empties the skill icons, and InitSkills fills them once
 * the hero has skills. After that the screen is driven by names: the view model announces a
 * property, and OnViewModelPropertyChanged redraws the matching widget or opens or closes the
 * pause popup. The combat icons are the exception, refreshed by a dispatcher message while the
 * screen is enabled.
 */
#include "battle/screens/GameScreen.h"

#include "battle/screens/BattleView.h"
#include "battle/screens/CombatUIComponents.h"
#include "battle/screens/GameScreenViewModel.h"
#include "battle/screens/PausePopup.h"
#include "battle/screens/SkillButton.h"
#include "battle/screens/SkillIconUI.h"
#include "content/session/GameDataService.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "framework/dispatcher/MessageDispatcher.h"
#include "framework/services/StringUtil.h"
#include "framework/ui/TutorialDialog.h"
#include "framework/ui/UIButtonBase.h"
#include "framework/ui/UILocalizeText.h"
#include "framework/ui/UIService.h"

ENGINE_COMPONENT(GameScreen);

using namespace Engine;
using namespace Tovrin::Dispatcher;
using BattleView::Battle;
using BattleView::Hero;
using Orbisvale::BattleController;

// The strings are the names by which fields and handlers are bound, so they must change together
// with whatever uses them. The boss bar, XP bar, level text and skill icons are not listed,
// because InitCombatUIs copies them from the set in use.
void GameScreen::Describe(Fields<GameScreen>& fields) {
    fields.Add("txtKillCount", &GameScreen::txtKillCount)
        .Add("txtTimer", &GameScreen::txtTimer)
        .Add("txtCoreCount", &GameScreen::txtCoreCount)
        .Add("joystick", &GameScreen::joystick)
        .Add("btnDebug", &GameScreen::btnDebug)
        .Add("joystickMobile", &GameScreen::joystickMobile)
        .Add("pauseButton", &GameScreen::pauseButton)
        .Add("cancelAimingZone", &GameScreen::cancelAimingZone)
        .Add("weaponSkillButton", &GameScreen::weaponSkillButton)
        .Add("talent1SkillButton", &GameScreen::talent1SkillButton)
        .Add("talent2SkillButton", &GameScreen::talent2SkillButton)
        .Add("desktopUIs", &GameScreen::desktopUIs)
        .Add("mobileUIs", &GameScreen::mobileUIs);
    fields.Handler("OnUnpauseButtonClicked", &GameScreen::OnUnpauseButtonClicked)
        .Handler("OnHelpButtonClicked", &GameScreen::OnHelpButtonClicked)
        .Handler("OnDebugButtonClicked", &GameScreen::OnDebugButtonClicked)
        .Handler("OnUnlockDebugModeButtonClicked", &GameScreen::OnUnlockDebugModeButtonClicked);
}

Task<> GameScreen::Initialize(std::shared_ptr<IViewModelBase> vm) {
    const bool isMobile = BattleController::GameData().IsMobile;
    // Must precede the boss bar line below, because this call is what sets bossHealthBar.
    InitCombatUIs(isMobile);
    joystickMobile->SetActive(isMobile);
    pauseButton->GetNode()->SetActive(isMobile);
    pauseButton->Bind(this, &GameScreen::OnPauseButtonClicked);
    bossHealthBar->GetNode()->SetActive(false);
    return UIScreenBase::Initialize(std::move(vm));
}

// Shows one set of widgets, hides the other, and keeps references to the shown set's parts. Later
// code can then draw without asking which platform it is on.
void GameScreen::InitCombatUIs(bool isMobile) {
    mobileUIs->GetNode()->SetActive(isMobile);
    desktopUIs->GetNode()->SetActive(!isMobile);

    const CombatUIComponents& inUse = isMobile ? *mobileUIs : *desktopUIs;
    bossHealthBar = inUse.BossHPBar;
    sliderXP = inUse.HpBar;
    weaponSkillIconUI = inUse.WeaponSkill;
    talent1SkillIconUI = inUse.Talent1Skill;
    talent2SkillIconUI = inUse.Talent2Skill;
    utilitySkillIconUI = inUse.UtilitySkill;
    passiveSkillIconUI = inUse.PassiveSkill;
    combatSkillIconUIs = inUse.CombatSkills;
    txtPlayerLevel = inUse.LevelText;
}

// Empties the icons, so InitSkills has to run after this or its work is wiped. The core count is
// drawn here as well, so that it is right before any pick-up is announced.
Task<> GameScreen::Show() {
    btnDebug->SetActive(false);
    for (const auto& icon : combatSkillIconUIs) icon->Initialize(nullptr);
    for (const auto& icon :
         {weaponSkillIconUI, talent1SkillIconUI, talent2SkillIconUI, utilitySkillIconUI, passiveSkillIconUI}) {
        icon->Initialize(nullptr);
    }
    ShowCoreCount();
    return UIScreenBase::Show();
}

// LevelUpDialog sends this message after a skill has been taken. OnDisabled must name the same
// message and method, or the listener would stay registered.
void GameScreen::OnEnabled() {
    MessageDispatcher::AddListener(MessageIds::kUpdateSkillList, {this, &GameScreen::UpdateSkillList});
}

void GameScreen::OnDisabled() {
    MessageDispatcher::RemoveListener(MessageIds::kUpdateSkillList, {this, &GameScreen::UpdateSkillList});
}

// Needs at least two talent slots, as it reads slots 0 and 1. The icons are filled on both
// platforms, the touch buttons on mobile alone.
void GameScreen::InitSkills() {
    const auto& ultimate = Hero().WeaponSkill();
    const auto& talent1 = Hero().TalentSkillSlots().at(0).skill;
    const auto& talent2 = Hero().TalentSkillSlots().at(1).skill;
    weaponSkillIconUI->Initialize(ultimate);
    talent1SkillIconUI->Initialize(talent1);
    talent2SkillIconUI->Initialize(talent2);
    UpdateSkillList();
    if (!BattleController::GameData().IsMobile) return;

    // The callbacks hold a bare `this`, so the buttons must not call them once the screen is gone.
    weaponSkillButton->Initialize(ultimate, [this] { ActivateWeaponSkill(); }).Forget();
    talent1SkillButton->Initialize(talent1, [this] { ActivateTalent1Skill(); }).Forget();
    talent2SkillButton->Initialize(talent2, [this] { ActivateTalent2Skill(); }).Forget();
}

/// Empty slots too, so that no icon goes on showing a skill that the hero has lost.
void GameScreen::UpdateSkillList() {
    const auto& slots = Hero().SkillSlots();
    // Stops at the shorter list: with 6 slots and 5 icons, indices 0 to 4 are drawn and the sixth
    // slot has no icon.
    for (std::size_t index = 0; index < std::min(slots.size(), combatSkillIconUIs.size()); ++index) {
        combatSkillIconUIs[index]->Initialize(slots[index].skill);
    }
}

// The change carries a name, and the new value is read from the sender. The cast is to a
// reference, so a sender that is not a GameScreenViewModel throws std::bad_cast. Names without a
// branch here, such as kSkillCooldownTime, still reach the base class.
void GameScreen::OnViewModelPropertyChanged(PropertyNotifier& sender, const PropertyChange& change) {
    using Names = GameScreenViewModel;
    const auto& shown = dynamic_cast<const GameScreenViewModel&>(sender);
    const std::string_view name = change.PropertyName;
    if (name == Names::kXP) {
        sliderXP->SetValue(shown.playerXp);
        // The level has no name of its own. A new playerLevel appears with the next kXP
        // announcement.
        txtPlayerLevel->SetText(fmt::format("Lv.{}", shown.playerLevel));
    } else if (name == Names::kKillCount) {
        txtKillCount->SetText(StringUtil::FormatNumberWithComma(shown.killCount));
    } else if (name == Names::kTimer) {
        txtTimer->SetText(shown.timer);
    } else if (name == Names::kPauseUIVisible) {
        OpenPausePopup().Forget();
    } else if (name == Names::kPauseUIHide) {
        ClosePausePopup();
    } else if (name == Names::kJoystick) {
        joystick->ShowDirection(shown.joystickInput);
    } else if (name == Names::kCorePickup) {
        ShowCoreCount();
    } else if (name == Names::kMapBossProperty) {
        // The view model holds no boss flag. The name is just a prompt to ask the battle again.
        bossHealthBar->GetNode()->SetActive(Battle().IsFightingMapBoss());
    } else if (name == Names::kMobileAiming) {
        cancelAimingZone->SetActive(shown.IsMobileAiming);
    }
    UIScreenBase::OnViewModelPropertyChanged(sender, change);
}

void GameScreen::ShowCoreCount() {
    // Reads the session's game data, not the view model, so ArtifactCore must be updated before
    // kCorePickup is announced.
    txtCoreCount->SetText(StringUtil::FormatNumberWithComma(BattleController::GameData().ArtifactCore));
}

// Creation is awaited, so the wish to see the popup is kept apart from the popup itself. Pause,
// unpause, pause during one creation sets the wish to true, false, true: the second pause returns
// early, and the first call shows the single popup when it is ready.
Task<> GameScreen::OpenPausePopup() {
    isPausePopupWanted = true;
    if (isCreatingPausePopup || BattleView::IsOpen(pausePopup)) co_return;

    isCreatingPausePopup = true;
    pausePopup = co_await UIService::CreatePopup<PausePopup>();
    // Cleared before the null check, so that a failed creation does not block the next attempt.
    isCreatingPausePopup = false;
    if (!pausePopup) co_return;
    // ClosePausePopup ran while the popup was being made and had nothing to hide, so the new popup
    // is put away here.
    if (!isPausePopupWanted) co_return pausePopup->Hide();
    co_await pausePopup->Show();
}

// Withdraws the wish first, which is what stops a popup still being created from appearing.
void GameScreen::ClosePausePopup() {
    isPausePopupWanted = false;
    if (BattleView::IsOpen(pausePopup)) pausePopup->HidePopup();
}

// Does not open the popup itself. OpenPausePopup runs when the view model announces
// kPauseUIVisible.
void GameScreen::OnPauseButtonClicked() {
    Battle().PauseGame(true);
}

void GameScreen::OnUnpauseButtonClicked() {
    Battle().UnpauseGame(true);
}

void GameScreen::OnHelpButtonClicked() {
    Battle().PauseGame(true);
    TutorialDialog::ShowTutorial().Forget();
}

void GameScreen::OnJoystickMoved(Vector2 direction) {
    // The stick's y becomes z, since the hero moves on the ground plane. Normalizing drops the
    // strength of the push: (0.3, 0.4) becomes (0.6, 0, 0.8), the same as a push twice as far.
    Hero().SetMoveDirection(Normalized(Vector3(direction.x, 0, direction.y)));
}

void GameScreen::ActivateWeaponSkill() {
    Hero().ActivateWeaponSkill();
}

void GameScreen::ActivateTalent1Skill() {
    // Index 0 has to stay in step with the talent slot that InitSkills shows on this button, as
    // index 1 does for the second talent.
    Hero().ActivateSkill(0);
}

void GameScreen::ActivateTalent2Skill() {
    Hero().ActivateSkill(1);
}
