/*
 * Shows one text on a label and switches its own node off when that text is empty.
 */
#include "battle/screens/SkillStatsItemUI.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Label.h"

ENGINE_COMPONENT(SkillStatsItemUI);

void SkillStatsItemUI::Describe(Engine::Fields<SkillStatsItemUI>& fields) {
    fields.Add("statsContentText", &SkillStatsItemUI::statsContentText);
}

void SkillStatsItemUI::SetData(std::string text) {
    // Emptiness is tested before the text is moved away.
    GetNode()->SetActive(!text.empty());
    statsContentText->SetText(std::move(text));
}
