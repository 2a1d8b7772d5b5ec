/*
 * Draws a talent slot as either an icon or a lock, and passes taps on an occupied slot to the
 * callback given at initialization.
 */
#include "home/roster/TalentSkillUI.h"

#include "content/models/SkillModel.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Rect.h"
#include "framework/ui/ImageLazyLoader.h"
#include "framework/ui/UIButtonBase.h"

ENGINE_COMPONENT(TalentSkillUI);

void TalentSkillUI::Describe(Engine::Fields<TalentSkillUI>& fields) {
    fields.Add("unlockButton", &TalentSkillUI::unlockButton)
        .Add("rerollButton", &TalentSkillUI::rerollButton)
        .Add("lockObj", &TalentSkillUI::lockObj)
        .Add("skillIconLoader", &TalentSkillUI::skillIconLoader)
        .Add("selectButton", &TalentSkillUI::selectButton)
        .Add("highlightObj", &TalentSkillUI::highlightObj)
        .Add("tooltipAnchor", &TalentSkillUI::tooltipAnchor);
}

void TalentSkillUI::Initialize(std::shared_ptr<SkillModel> talent, SelectCallback onSelect) {
    skillData = std::move(talent);
    onSelectCallback = std::move(onSelect);

    // A slot without a talent loads an empty address, which hides the icon and leaves the lock to
    // be seen.
    skillIconLoader->Load(skillData ? "Icon/SkillsSquare/" + skillData->FullSkillCode() : "").Forget();
    lockObj->SetActive(!skillData);
    rerollButton->GetNode()->SetActive(false);
    unlockButton->GetNode()->SetActive(false);
    selectButton->Bind(this, &TalentSkillUI::OnSelectButtonClicked);
}

void TalentSkillUI::OnSelectButtonClicked() {
    // The button is bound on locked slots too, so this check protects the dereference below.
    if (!skillData) return;
    Engine::Log::Info("Select talent skill clicked");
    // The callback is called without a test, so Initialize must be given a filled one; an empty
    // std::function throws.
    onSelectCallback(*skillData, this);
}
