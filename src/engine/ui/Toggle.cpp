/*
 * A click or a submit flips the value through `SetOn`, and an equal value stops there without
 * raising `changed`.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Registration.h"

namespace Engine {

ENGINE_COMPONENT(Toggle);

void Toggle::Describe(Fields<Toggle>& fields) {
    fields.Inherit<Control>().Add("on", &Toggle::on).Add("changed", &Toggle::changed);
    fields.Add("onMark", &Toggle::onMark).Add("onChoice", &Toggle::onChoice).Add("offChoice", &Toggle::offChoice);
}

const Node* Toggle::RingedPart() const {
    // While on, a press would switch it off, so the ring goes round the off part.
    const Ref<Node>& next = on ? offChoice : onChoice;
    return next ? next.Get() : Control::RingedPart();
}

void Toggle::SetOn(bool value) {
    if (value == on) return;
    // Stored before the event, so that handlers see the new value.
    SetOnWithoutNotify(value);
    changed.Raise(value);
}

void Toggle::SetOnWithoutNotify(bool value) {
    on = value;
    if (onMark) onMark->SetActive(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsAtWork() && IsInteractable()) SetOn(!on);
}

}  // namespace Engine
