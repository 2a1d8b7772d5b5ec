/*
 * Fills the pause menu from the battle and answers its buttons. `Initialize` binds the buttons and
 * sets what stays the same for the battle, while `Show` reads stats and skills afresh on each
 * opening, takes the input and makes the first selection. Clicks and keys meet in `Highlight`,
 * which keeps the selected index, the highlight and the focus together. Leaving through
 * `HidePopup` gives the input up and resumes the battle.
 */
#include "battle/screens/PausePopup.h"

#include "battle/screens/NavigateUIItem.h"
#include "battle/screens/SkillIconUI.h"
#include "battle/weapons/BaseWeapon.h"
#include "content/ConfigManager.h"
#include "content/session/GameDataService.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Label.h"
#include "framework/services/StringUtil.h"
#include "framework/ui/ImageLazyLoader.h"
#include "framework/ui/UIButtonBase.h"
#include "framework/ui/UIService.h"
#include "framework/ui/widgets/AutoScrollText.h"
#include "home/settings/SettingsPopup.h"
#include "skills/skills/BaseSkill.h"

ENGINE_COMPONENT(PausePopup);

using namespace Engine;
using namespace Orbisvale;
using BattleView::Battle;
using BattleView::Hero;

void PausePopup::Describe(Fields<PausePopup>& fields) {
    fields.Inherit<UIPopupBase>()
        .Add("btnClose", &PausePopup::btnClose)
        .Add("btnSettings", &PausePopup::btnSettings)
        .Add("btnQuit", &PausePopup::btnQuit)
        .Add("weaponButton", &PausePopup::weaponButton)
        .Add("mapNameText", &PausePopup::mapNameText)
        .Add("heroNameText", &PausePopup::heroNameText)
        .Add("weaponNameText", &PausePopup::weaponNameText)
        .Add("skillNameText", &PausePopup::skillNameText)
        .Add("skillDescriptionText", &PausePopup::skillDescriptionText)
        .Add("skillDescAutoScrollText", &PausePopup::skillDescAutoScrollText)
        .Add("heroIconLoader", &PausePopup::heroIconLoader)
        .Add("weaponIconLoader", &PausePopup::weaponIconLoader)
        .Add("skillsRoot", &PausePopup::skillsRoot)
        .Add("skillItemTemplate", &PausePopup::skillItemTemplate)
        .Add("hpText", &PausePopup::hpText)
        .Add("damageText", &PausePopup::damageText)
        .Add("speedText", &PausePopup::speedText)
        .Add("criticalRateText", &PausePopup::criticalRateText)
        .Add("skillIconUIs", &PausePopup::skillIconUIs)
        .Add("navigateUIs", &PausePopup::navigateUIs);
}

Task<> PausePopup::Initialize(std::shared_ptr<IViewModelBase> vm) {
    btnClose->Bind(this, &PausePopup::HidePopup, EButtonSoundType::Negative);
    btnSettings->Bind(this, &PausePopup::OnButtonSettingsClicked);
    btnQuit->Bind(this, &PausePopup::OnButtonQuitClicked);
    weaponButton->Bind(this, &PausePopup::OnWeaponButtonClicked);

    const Data::GameDataService& game = BattleController::GameData();
    mapNameText->SetText(game.SelectedMapName);
    heroNameText->SetText(Hero().HeroData()->Name());
    // Not awaited, so the popup does not wait for its pictures.
    heroIconLoader->Load("Icon/HeroFull/" + Hero().HeroData()->Code()).Forget();
    weaponNameText->SetText(Hero().CurrentWeapon()->Name());
    weaponIconLoader->Load("Icon/Weapons/" + game.SelectedWeaponCode).Forget();
    HideSkillDescAutoscroll();
    return UIPopupBase::Initialize(std::move(vm));
}

Task<> PausePopup::Show() {
    ShowStats();
    HideSkillDescAutoscroll();
    // Has to come before the first selection, which takes a skill icon only if its node is
    // switched on.
    ShowSkillIcons();
    BindInput();

    selectedIndex = 0;
    ResetNavigateItemHighlight();
    // Tries position 0, then 5, then the weapon at 4. With slot 0 empty and a skill at 5, the
    // selection starts on 5. The 0 passed here only has to lie within the list.
    ShowSelectedItem(0, /*firstTime=*/true);
    return UIPopupBase::Show();
}

void PausePopup::HidePopup() {
    Highlight(kClose);
    // The listeners go before the battle resumes; left in place, the Close and PauseGame actions
    // would still reach the hidden popup.
    UnbindInput();
    BattleView::ResumeBattle();
    Hide();
}

void PausePopup::ShowStats() {
    hpText->SetText(BattleView::HitPointsText());
    damageText->SetText(BattleView::DamageText());
    speedText->SetText(BattleView::SpeedText());
    // The rate is a fraction: 0.25 is formatted as 25, followed by the percent sign.
    criticalRateText->SetText(StringUtil::FormatNumberWithComma(Hero().CritRate() * 100) + "%");
}

void PausePopup::ShowSkillIcons() {
    // Icons are kept between openings, so all are switched off first; otherwise a slot that is now
    // empty could still show its former skill.
    for (const auto& icon : skillIconUIs) icon->GetNode()->SetActive(false);
    activeSkillIconUIs.clear();

    const auto& slots = Hero().SkillSlots();
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        // An empty slot is skipped but still counts, so later skills keep the icons of their own
        // slots.
        if (!slots[slot].skill) continue;
        const auto icon = IconForSlot(slot);
        icon->GetNode()->SetActive(true);
        icon->Initialize(slots[slot].skill);
        icon->SetCallback(std::bind_front(&PausePopup::OnSkillIconSelected, this));
        icon->SetActiveState(false);
        activeSkillIconUIs.push_back(icon);
    }
}

Ref<SkillIconUI> PausePopup::IconForSlot(std::size_t slot) {
    if (slot < skillIconUIs.size()) return skillIconUIs[slot];
    // The copy joins `skillIconUIs`, so later openings can use it again instead of making another.
    return skillIconUIs.emplace_back(
        skillItemTemplate->GetNode()->Instantiate(skillsRoot)->GetComponent<SkillIconUI>());
}

void PausePopup::OnSkillIconSelected(const Ref<BaseSkill>& skill, SkillIconUI& icon) {
    ShowDescription(skill->SkillDataCMS()->Name(), skill->SkillDataCMS()->Description());
    skillDescAutoScrollText->StartScroll();
    // An item that is not in the list yields the list's size as its position, which `Highlight`
    // ignores.
    Highlight(static_cast<int>(std::ranges::find(navigateUIs, icon.NavigateItem()) - navigateUIs.begin()));
}

void PausePopup::OnWeaponButtonClicked() {
    // Looked up on the first request and kept. If no row is found, the description stays as it was
    // and the next click tries again.
    if (!weaponData) {
        const std::string id = std::to_string(BattleController::GameData().SelectedWeaponId);
        weaponData = BattleController::ConfigManager().WeaponDatas()->GetDataByID(id);
    }
    if (weaponData) ShowDescription(weaponData->Name(), weaponData->Description());
    skillDescAutoScrollText->StopScroll();
    Highlight(kWeapon);
}

Task<> PausePopup::OnButtonSettingsClicked() {
    Highlight(kSettings);
    // Created on first use and kept for the next time; if creation yields nothing, only the
    // highlight has moved.
    if (!settingsPopup) settingsPopup = co_await UIService::CreatePopup<SettingsPopup>();
    if (!settingsPopup) co_return;
    // This popup may be destroyed while the settings are being created; they are then hidden
    // instead of shown.
    if (IsDestroyed()) co_return settingsPopup->Hide();
    co_await settingsPopup->Show();
    settingsPopup->HideAccountButtonsInBattle();
}

void PausePopup::OnButtonQuitClicked() {
    Highlight(kQuit);
    // Started but not awaited, so the popup closes without waiting for the battle to finish
    // ending.
    Battle().TerminateBattle().Forget();
    HidePopup();
}

void PausePopup::ShowDescription(const std::string& name, const std::string& description) {
    skillNameText->SetText(name);
    skillDescriptionText->SetText(description);
    for (const auto& label : {skillNameText, skillDescriptionText}) label->GetNode()->SetActive(true);
}

// Also used when the keys rest on one of the closing buttons of the list, which have no
// description. The scroll is stopped too, as there is no text left to move.
void PausePopup::HideSkillDescAutoscroll() {
    for (const auto& label : {skillNameText, skillDescriptionText}) {
        label->SetText({});
        label->GetNode()->SetActive(false);
    }
    skillDescAutoScrollText->StopScroll();
}
