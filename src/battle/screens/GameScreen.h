/// The battle's heads-up display. It redraws whatever its `GameScreenViewModel` names, and opens the pause popup.
#pragma once

#include <vector>

#include "framework/ui/UIScreenBase.h"

class CombatUIComponents;
class GameScreenViewModel;
class PausePopup;
class SkillButton;
class SkillIconUI;

namespace Engine {
class Joystick;
class Label;
class Slider;
}  // namespace Engine
namespace Tovrin {
class UIButtonBase;
class UILocalizeText;
}  // namespace Tovrin

class GameScreen : public UIScreenBase {
public:
    static void Describe(Engine::Fields<GameScreen>& fields);

    Engine::Task<> Initialize(std::shared_ptr<IViewModelBase> vm) override;
    /// With every skill icon empty.
    Engine::Task<> Show() override;
    /// Once the hero has its skills.
    void InitSkills();

    void OnPauseButtonClicked();
    void OnUnpauseButtonClicked();
    void OnHelpButtonClicked();
    /// For a stick that steers the hero directly. The shipped one goes through the "Move" action.
    void OnJoystickMoved(Engine::Vector2 direction);
    void ActivateWeaponSkill();
    void ActivateTalent1Skill();
    void ActivateTalent2Skill();
    /// Players have no way into the debug popup, so these two do nothing.
    void OnDebugButtonClicked() {}
    void OnUnlockDebugModeButtonClicked() {}

    void OnEnabled() override;
    void OnDisabled() override;

protected:
    void OnViewModelPropertyChanged(PropertyNotifier& sender, const PropertyChange& change) override;

private:
    void InitCombatUIs(bool isMobile);
    void UpdateSkillList();
    void ShowCoreCount();
    Engine::Task<> OpenPausePopup();
    void ClosePausePopup();

    Engine::Ref<Engine::Label> txtKillCount;
    Engine::Ref<Engine::Label> txtTimer;
    Engine::Ref<Engine::Label> txtCoreCount;
    Engine::Ref<Engine::Joystick> joystick;
    Engine::Ref<Engine::Node> btnDebug;
    Engine::Ref<Engine::Node> joystickMobile;
    Engine::Ref<Tovrin::UIButtonBase> pauseButton;
    Engine::Ref<Engine::Node> cancelAimingZone;
    Engine::Ref<SkillButton> weaponSkillButton;
    Engine::Ref<SkillButton> talent1SkillButton;
    Engine::Ref<SkillButton> talent2SkillButton;
    Engine::Ref<CombatUIComponents> desktopUIs;
    Engine::Ref<CombatUIComponents> mobileUIs;

    // From whichever of those two sets is in use.
    Engine::Ref<Engine::Slider> bossHealthBar;
    Engine::Ref<Engine::Slider> sliderXP;
    Engine::Ref<SkillIconUI> weaponSkillIconUI;
    Engine::Ref<SkillIconUI> talent1SkillIconUI;
    Engine::Ref<SkillIconUI> talent2SkillIconUI;
    Engine::Ref<SkillIconUI> utilitySkillIconUI;
    Engine::Ref<SkillIconUI> passiveSkillIconUI;
    std::vector<Engine::Ref<SkillIconUI>> combatSkillIconUIs;
    Engine::Ref<Tovrin::UILocalizeText> txtPlayerLevel;

    Engine::Ref<PausePopup> pausePopup;
    /// Making the popup can take a few frames, in which the player may press pause again.
    bool isCreatingPausePopup = false;
    bool isPausePopupWanted = false;
};
