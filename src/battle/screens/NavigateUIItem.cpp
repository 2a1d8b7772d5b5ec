/*
 * Gives the key navigation of a popup one item to test, highlight and press.
 */
#include "battle/screens/NavigateUIItem.h"

#include "battle/screens/SkillIconUI.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Image.h"
#include "framework/ui/UIButtonBase.h"

ENGINE_COMPONENT(NavigateUIItem);
ENGINE_COMPONENT(NavigationLine);

void NavigateUIItem::Describe(Engine::Fields<NavigateUIItem>& fields) {
    fields.Add("targetImage", &NavigateUIItem::targetImage).Add("actionButton", &NavigateUIItem::actionButton);
}

bool NavigateUIItem::CanActivate() const {
    // For a skill icon only its node's own switch counts, so the icon of an empty slot, which is
    // switched off, is passed over.
    return GetComponent<SkillIconUI>() ? GetNode()->IsSwitchedOn() : actionButton != nullptr;
}

void NavigateUIItem::Select() {
    targetImage->GetNode()->SetActive(true);
}

void NavigateUIItem::Deselect() {
    targetImage->GetNode()->SetActive(false);
    if (const auto skillIconUI = GetComponent<SkillIconUI>()) skillIconUI->SetActiveState(false);
}

void NavigateUIItem::Activate() {
    // Raises the button's own click event, so a key runs the same listeners on it as a click.
    // Without a button nothing happens.
    if (actionButton) actionButton->clicked.Raise();
}

void NavigationLine::Describe(Engine::Fields<NavigationLine>& fields) {
    fields.Add("NavigateUIItems", &NavigationLine::NavigateUIItems);
}
