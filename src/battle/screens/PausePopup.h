/// The battle's pause menu: the hero's stats, the weapon and the skills with their descriptions, and the ways to the
/// settings, out of the battle and back into it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/screens/BattleView.h"
#include "framework/ui/NavigationPace.h"
#include "framework/ui/UIPopupBase.h"

class AutoScrollText;
class NavigateUIItem;
class SettingsPopup;
class SkillIconUI;

namespace Tovrin {
class ImageLazyLoader;
class UIButtonBase;
}  // namespace Tovrin

class PausePopup : public UIPopupBase {
public:
    static void Describe(Engine::Fields<PausePopup>& fields);

    Engine::Task<> Initialize(std::shared_ptr<IViewModelBase> vm) override;
    /// Takes over the battle's input.
    Engine::Task<> Show() override;
    /// Closes it, and resumes the battle.
    void HidePopup();
    void OnUpdate() override;

private:
    /// Places in `navigateUIs`. Four skill icons lie on either side of the weapon.
    enum EPosition {
        kFirstEnhanceSkill = 0,
        kWeapon = 4,
        kFirstCombatSkill = 5,
        kQuit = 9,
        kSettings = 10,
        kClose = 11
    };

    void ShowStats();
    void ShowSkillIcons();
    Engine::Ref<SkillIconUI> IconForSlot(std::size_t slot);
    void OnSkillIconSelected(const Engine::Ref<Orbisvale::BaseSkill>& skill, SkillIconUI& icon);
    void OnWeaponButtonClicked();
    Engine::Task<> OnButtonSettingsClicked();
    void OnButtonQuitClicked();
    void ShowDescription(const std::string& name, const std::string& description);
    void HideSkillDescAutoscroll();

    // PausePopupNavigation.cpp
    void BindInput();
    void UnbindInput();
    /// The arrows and Enter, which this popup claims while nothing lies over it.
    void SetSteering(bool on);
    /// Keeps the focus and the highlight on one item.
    void FollowFocus();
    void OnNavigate(const Engine::ActionEvent& action);
    void ActiveCurrentNavigateItem(const Engine::ActionEvent& action);
    void CloseFromGamePad(const Engine::ActionEvent& action);
    void UnPauseGame(const Engine::ActionEvent& action);
    /// The settings or the tutorial lie on top, and the keys are not meant for this.
    bool IsCovered() const;
    /// `firstTime` ignores the position, and takes the first skill or else the weapon.
    void ShowSelectedItem(int position, bool firstTime);
    std::optional<int> FirstSelection() const;
    std::optional<int> NextSelection(int position) const;
    /// False outside the list.
    Engine::Ref<NavigateUIItem> ItemAt(int position) const;
    void Highlight(int position);
    void ResetNavigateItemHighlight();

    Engine::Ref<Tovrin::UIButtonBase> btnClose;
    Engine::Ref<Tovrin::UIButtonBase> btnSettings;
    Engine::Ref<Tovrin::UIButtonBase> btnQuit;
    Engine::Ref<Tovrin::UIButtonBase> weaponButton;
    Engine::Ref<Engine::Label> mapNameText;
    Engine::Ref<Engine::Label> heroNameText;
    Engine::Ref<Engine::Label> weaponNameText;
    Engine::Ref<Engine::Label> skillNameText;
    Engine::Ref<Engine::Label> skillDescriptionText;
    Engine::Ref<AutoScrollText> skillDescAutoScrollText;
    Engine::Ref<Tovrin::ImageLazyLoader> heroIconLoader;
    Engine::Ref<Tovrin::ImageLazyLoader> weaponIconLoader;
    /// For slots that `skillIconUIs` has no icon for.
    Engine::Ref<Engine::Node> skillsRoot;
    Engine::Ref<SkillIconUI> skillItemTemplate;
    Engine::Ref<Engine::Label> hpText;
    Engine::Ref<Engine::Label> damageText;
    Engine::Ref<Engine::Label> speedText;
    Engine::Ref<Engine::Label> criticalRateText;
    /// By skill slot.
    std::vector<Engine::Ref<SkillIconUI>> skillIconUIs;
    std::vector<Engine::Ref<NavigateUIItem>> navigateUIs;

    std::shared_ptr<Orbisvale::Data::CMS::WeaponModel> weaponData;
    std::vector<Engine::Ref<SkillIconUI>> activeSkillIconUIs;
    Engine::Ref<SettingsPopup> settingsPopup;
    int selectedIndex = 0;
    bool listening = false;
    bool steering = false;
    NavigationPace lastNavigateTime;
    Engine::Ref<NavigateUIItem> currentNavigateItem;
};
