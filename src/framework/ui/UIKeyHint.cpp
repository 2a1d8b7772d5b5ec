/*
 * Switches a label's text, or the visibility of child nodes, with the input device. It listens
 * only while enabled.
 */
#include "framework/ui/UIKeyHint.h"

#include "engine/core/Shared.h"
#include "engine/input/Input.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Label.h"

ENGINE_COMPONENT(Tovrin::UIKeyHint);

using namespace Engine;

namespace Tovrin {

void UIKeyHint::Describe(Fields<UIKeyHint>& fields) {
    fields.Add("padText", &UIKeyHint::padText).Add("padOnly", &UIKeyHint::padOnly);
}

void UIKeyHint::OnEnabled() {
    Shared<Input>().deviceChanged.Add(this, &UIKeyHint::Follow);
    // The event tells only of changes, so a switch made while this was disabled is caught up with
    // here.
    Follow(Shared<Input>().LastDevice());
}

void UIKeyHint::OnDisabled() {
    Shared<Input>().deviceChanged.RemoveAll(this);
}

void UIKeyHint::Follow(EInputDevice device) {
    if (padOnly) {
        // The children are hidden and not this node, which must stay active to hear of the next
        // change.
        for (const Ref<Node>& child : GetNode()->Children()) child->SetActive(device == EInputDevice::Pad);
    }
    const Ref<Label> label = GetComponent<Label>();
    if (!label) return;
    // Read once, before the pad's text first overwrites it.
    if (!keysText) keysText = label->GetText();
    label->SetText(device == EInputDevice::Pad ? padText : *keysText);
}

}  // namespace Tovrin
