/*
 * Draws a skill's icon with its level or a star, its cooldown and a selection marker, and reports
 * clicks to a callback. Initialize chooses between the filled and the empty look. UpdateCooldown
 * has to be called from outside to keep the cooldown current. A press turns the marker on, and
 * turning it off is left to callers of SetActiveState.
 */
#include "battle/screens/SkillIconUI.h"

#include "battle/screens/BattleView.h"
#include "battle/screens/CooldownLook.h"
#include "battle/screens/NavigateUIItem.h"
#include "content/models/SkillModel.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/ImageLazyLoader.h"
#include "framework/ui/UIButtonBase.h"
#include "skills/skills/BaseSkill.h"

ENGINE_COMPONENT(SkillIconUI);

using namespace Engine;
using namespace Orbisvale;

namespace {

/// Less than this is shown as ready.
constexpr float kLeastShownCooldown = 0.05f;

}  // namespace

void SkillIconUI::Describe(Fields<SkillIconUI>& fields) {
    fields.Add("emptyObject", &SkillIconUI::emptyObject)
        .Add("skillObject", &SkillIconUI::skillObject)
        .Add("iconLoader", &SkillIconUI::iconLoader)
        .Add("cooldownOverlay", &SkillIconUI::cooldownOverlay)
        .Add("levelText", &SkillIconUI::levelText)
        .Add("cooldownText", &SkillIconUI::cooldownText)
        .Add("activeObject", &SkillIconUI::activeObject)
        .Add("selectButton", &SkillIconUI::selectButton)
        .Add("starObject", &SkillIconUI::starObject);
}

void SkillIconUI::Initialize(Ref<BaseSkill> skill) {
    currentSkillData = std::move(skill);
    if (!currentSkillData) return ShowEmpty();

    Log::Info("Init skill: {}", currentSkillData->SkillCode());
    if (emptyObject) emptyObject->SetActive(false);
    skillObject->SetActive(true);
    iconLoader->Load("Icon/Skills/" + currentSkillData->SkillCode()).Forget();
    CooldownLook::AtFirst(*currentSkillData).ShowOn(cooldownOverlay, cooldownText);
    if (levelText) ShowLevel(*currentSkillData);
    if (selectButton) selectButton->Bind(this, &SkillIconUI::OnSelectButtonClicked);
}

void SkillIconUI::ShowEmpty() {
    if (emptyObject) {
        emptyObject->SetActive(true);
    } else {
        GetNode()->SetActive(false);
    }
    skillObject->SetActive(false);
    CooldownLook().ShowOn(cooldownOverlay, cooldownText);
}

// Star and number exclude each other: at the top level the star shows and the label's node is off,
// below it the reverse. Codes starting with TAL, and icons without a star, return early, so their
// label text stays as it was.
void SkillIconUI::ShowLevel(const BaseSkill& skill) {
    const SkillRow& row = skill.SkillDataCMS();
    if (row && row->SkillCategory() == ESkillCategory::Talent) {
        levelText->GetNode()->Parent()->SetActive(row->SkillType() == ESkillType::Active);
    }
    if (!starObject || skill.SkillCode().starts_with("TAL")) return;

    const bool isTop = BattleView::IsTopLevel(skill.SkillCode(), skill.CurrentLevel());
    starObject->SetActive(isTop);
    levelText->GetNode()->SetActive(!isTop);
    levelText->SetText(std::to_string(skill.CurrentLevel()));
}

// Being applied wins over any remaining time. Otherwise a remaining time of 2 counts down, while
// 0.04 falls under the 0.05 limit and gets the default look.
void SkillIconUI::UpdateCooldown() {
    if (!currentSkillData) return;
    CooldownLook look;
    if (currentSkillData->IsApplying()) {
        look = CooldownLook::InUse(*currentSkillData);
    } else if (currentSkillData->GetCooldownRemainTime() > kLeastShownCooldown) {
        look = CooldownLook::Counting(*currentSkillData);
    }
    look.ShowOn(cooldownOverlay, cooldownText);
}

void SkillIconUI::OnSelectButtonClicked() {
    Log::Info("Skill icon selected: {}", currentSkillData ? currentSkillData->SkillCode() : "");
    // The marker goes on before the callback, so a callback that clears it on this icon has the
    // last word.
    SetActiveState(true);
    ActivateClick();
}

void SkillIconUI::ActivateClick() {
    if (onSelectCallback) onSelectCallback(currentSkillData, *this);
}

void SkillIconUI::SetActiveState(bool isActive) {
    if (activeObject) activeObject->SetActive(isActive);
}

const Ref<NavigateUIItem>& SkillIconUI::NavigateItem() {
    // Looked up on first use and kept. While the lookup finds nothing the result is null, and the
    // next call looks again.
    if (!navigateUIItem) navigateUIItem = GetComponent<NavigateUIItem>();
    return navigateUIItem;
}
