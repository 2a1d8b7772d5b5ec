/*
 * Tracks whether a control is hovered or pressed and derives its tint from that on request. Which
 * control is selected is known only to the shared `UISystem`: methods here ask it to select or
 * deselect, and `SelectionChanged` carries out the effects on the control.
 */
#include "engine/ui/Control.h"

#include "engine/core/Shared.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UIGroup.h"
#include "engine/ui/UISystem.h"

namespace Engine {

void Control::Describe(Fields<Control>& fields) {
    fields.Add("interactable", &Control::interactable).Add("tinted", &Control::tinted);
    fields.Add("initialFocus", &Control::initialFocus).Add("focusable", &Control::focusable);
    fields.Add("left", &Control::left).Add("right", &Control::right).Add("selectedMark", &Control::selectedMark);
}

bool Control::IsInteractable() const {
    if (!interactable) return false;
    // Starts at the control's own node, so a group beside it counts too. A disabled group blocks
    // nothing.
    for (const Node* node = GetNode(); node; node = node->Parent()) {
        const auto group = node->GetComponent<UIGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return true;
}

void Control::SetInteractable(bool value) {
    interactable = value;
    // Checked first, so that switching off one control does not deselect another.
    if (!value && IsSelected()) Shared<UISystem>().Select(nullptr);
}

void Control::Select() {
    if (IsAtWork() && IsInteractable()) Shared<UISystem>().Select(this);
}

void Control::Submit() {
    if (!UIGroup::IsOpening(*GetNode())) return OnSubmit();
    Log::Info("{} was pressed as it appeared, which chooses nothing", GetNode()->Path());
}

bool Control::IsSelected() const {
    return Shared<UISystem>().Selected() == this;
}

// The order is the priority: disabled, pressed, hovered, then selected. A selected control under
// the pointer thus shows the hovered tint.
Color Control::StateTint() const {
    if (!tinted) return kWhite;
    const ControlTints& tints = Shared<Theme>().tints;
    if (!IsInteractable()) return tints.disabled;
    if (pressed) return tints.pressed;
    if (hovered) return tints.hovered;
    return IsSelected() ? tints.selected : kWhite;
}

void Control::OnPointerEnter(const PointerEvent&) {
    hovered = true;
}

void Control::OnPointerExit(const PointerEvent&) {
    hovered = false;
}

void Control::OnPointerDown(const PointerEvent&) {
    pressed = true;
    // `Select` does nothing for a control that is not interactable, though `pressed` is set
    // regardless.
    Select();
}

void Control::OnPointerUp(const PointerEvent&) {
    pressed = false;
}

void Control::OnDisabled() {
    // Without this, a control disabled in the middle of a press could come back still tinted as
    // pressed.
    hovered = pressed = false;
    if (IsSelected()) Shared<UISystem>().Select(nullptr);
}

void Control::SelectionChanged(bool selected) {
    if (selectedMark) selectedMark->SetActive(selected);
    selected ? OnSelect() : OnDeselect();
}

}  // namespace Engine
