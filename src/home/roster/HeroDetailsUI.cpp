/*
 * Fills the details panel from one hero record and runs its tabs and talent tooltip. `Initialize`
 * stores the record, writes the texts, then resets the tabs, whose callback picks the visible
 * panel, and last the talents. Selecting a talent opens the tooltip and turns on the dismiss
 * button; a press of that button, or the focus moving elsewhere, closes it. `selectedTalentUI`
 * ties these paths together, so it has to change along with the tooltip's visibility.
 */
#include "home/roster/HeroDetailsUI.h"

#include "content/models/SkillModel.h"
#include "engine/core/Shared.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UISystem.h"
#include "framework/services/StringUtil.h"
#include "framework/ui/ImageLazyLoader.h"
#include "framework/ui/UIButtonBase.h"
#include "home/roster/RosterContent.h"
#include "home/roster/WeaponUI.h"

ENGINE_COMPONENT(HeroDetailsUI);

using namespace Engine;

namespace {

// The position here decides which label a stat goes to, so a reordering has to be matched in
// `statsTexts`. The members share one type, as the array's deduction requires.
constexpr std::array kShownStats{&HeroData::strength,       &HeroData::intelligence, &HeroData::criticalRate,
                                 &HeroData::criticalFactor, &HeroData::attackSpeed,  &HeroData::vitality,
                                 &HeroData::movementSpeed,  &HeroData::evadeRate,    &HeroData::collectionRange,
                                 &HeroData::skillHaste,     &HeroData::ultimateHaste};

}  // namespace

void HeroDetailsUI::Describe(Fields<HeroDetailsUI>& fields) {
    fields.Add("heroNameText", &HeroDetailsUI::heroNameText)
        .Add("heroLevelText", &HeroDetailsUI::heroLevelText)
        .Add("heroElementImage", &HeroDetailsUI::heroElementImage)
        .Add("heroStoryText", &HeroDetailsUI::heroStoryText)
        .Add("talent1UI", &HeroDetailsUI::talent1UI)
        .Add("talent2UI", &HeroDetailsUI::talent2UI)
        .Add("statsTexts", &HeroDetailsUI::statsTexts)
        .Add("tabs", &HeroDetailsUI::tabs)
        .Add("heroDetailObj", &HeroDetailsUI::heroDetailObj)
        .Add("weaponGroupObj", &HeroDetailsUI::weaponGroupObj)
        .Add("tooltipText", &HeroDetailsUI::tooltipText)
        .Add("tooltipTransform", &HeroDetailsUI::tooltipTransform)
        .Add("dismissButton", &HeroDetailsUI::dismissButton);
}

void HeroDetailsUI::OnEnabled() {
    dismissButton->Bind(this, &HeroDetailsUI::OnDismissButtonClicked);
}

void HeroDetailsUI::OnDisabled() {
    dismissButton->clicked.Clear();
}

void HeroDetailsUI::Initialize(const RecordPtr<HeroData>& hero) {
    if (!hero) return;
    // Stored before the calls below, because `ShowStats` and `ShowTalents` read the member and not
    // the parameter.
    heroData = hero;
    heroNameText->SetText(hero->name);
    heroLevelText->SetText(fmt::format("Level: {}", hero->level));
    heroStoryText->SetText(hero->story);
    heroElementImage->Load(RosterContent::ElementIcon(hero->elementId)).Forget();
    ShowStats();
    ResetTabs();
    ShowTalents();
}

void HeroDetailsUI::ShowStats() {
    // Stops at the shorter list: with 8 labels the first 8 of the 11 stats are shown, and with 13
    // labels the last two keep their text.
    for (std::size_t index = 0; index < std::min(kShownStats.size(), statsTexts.size()); ++index) {
        statsTexts[index]->SetText(StringUtil::FormatNumberWithComma((*heroData).*kShownStats[index]));
    }
}

// Tabs

void HeroDetailsUI::ResetTabs() {
    for (const Ref<HeroDetailsTab>& tab : tabs) {
        tab->OnTabClick = std::bind_front(&HeroDetailsUI::OnTabClick, this);
        // The callback is already set, but switching off does not run it, so only the activation
        // after the loop reaches `OnTabClick`.
        tab->SetActive(false);
    }
    // Needs at least one tab, since `at` throws on an empty list. The panel that opens follows
    // from this tab's category, not from its position.
    tabs.at(0)->SetActive(true);
}

void HeroDetailsUI::OnTabClick(HeroDetailType heroDetailType) {
    switch (heroDetailType) {
        case HeroDetailType::Hero:
            weaponGroupObj->Hide();
            heroDetailObj->SetActive(true);
            break;
        case HeroDetailType::Weapon:
            weaponGroupObj->Show().Forget();
            heroDetailObj->SetActive(false);
            break;
        case HeroDetailType::Mastery: break;
    }
}

// Talents

void HeroDetailsUI::ShowTalents() {
    tooltipTransform->GetNode()->SetActive(false);
    // It lies over the whole page, and would be a stop of the keys' focus while it has nothing to close.
    dismissButton->SetInteractable(false);
    // A tooltip may still be open from the previous hero, so the selection is dropped and both
    // highlights are cleared whichever slot had it.
    selectedTalentUI = nullptr;
    talent1UI->SetHighlight(false);
    talent2UI->SetHighlight(false);

    const RecordList<HeroSkill>& talents = heroData->skills;
    const auto onSelect = std::bind_front(&HeroDetailsUI::OnTalentSkillSelected, this);
    // No talents give both slots null; one talent fills the first slot and leaves the second null.
    talent1UI->Initialize(talents.empty() ? nullptr : RosterContent::FindSkill(talents[0]->skillId), onSelect);
    // Meant: a third talent locks the second slot too.
    talent2UI->Initialize(talents.size() == 2 ? RosterContent::FindSkill(talents[1]->skillId) : nullptr, onSelect);
}

void HeroDetailsUI::OnTalentSkillSelected(const Orbisvale::Data::CMS::SkillModel& model,
                                          const Ref<TalentSkillUI>& skillUI) {
    // Selecting the talent whose tooltip is open leaves it open.
    if (skillUI == selectedTalentUI) return;
    tooltipTransform->GetNode()->SetActive(true);
    dismissButton->SetInteractable(true);
    tooltipText->SetText(model.Description());
    tooltipTransform->SetAnchoredPosition(skillUI->tooltipAnchor->AnchoredPosition());

    // The old slot has to lose its highlight before the member is overwritten, as nothing else
    // here remembers which slot it was.
    if (selectedTalentUI) selectedTalentUI->SetHighlight(false);
    selectedTalentUI = skillUI;
    skillUI->SetHighlight(true);
}

void HeroDetailsUI::OnUpdate() {
    if (!selectedTalentUI) return;
    UISystem& ui = Shared<UISystem>();
    const Ref<Engine::Control> focused = ui.Focused();
    // A hidden focus ring, or no focused control, leaves the tooltip open.
    if (ui.IsFocusRingShown() && focused && !focused->GetNode()->IsInside(selectedTalentUI->GetNode().Get())) {
        OnDismissButtonClicked();
    }
}

void HeroDetailsUI::OnDismissButtonClicked() {
    // Without an open tooltip there is nothing to undo. Otherwise the steps below reverse those of
    // `OnTalentSkillSelected`.
    if (!selectedTalentUI) return;
    selectedTalentUI->SetHighlight(false);
    selectedTalentUI = nullptr;
    tooltipTransform->GetNode()->SetActive(false);
    dismissButton->SetInteractable(false);
    tooltipText->SetText("");
}
