#include "engine/ui/Toggle.h"

#include "engine/scene/Registration.h"

namespace Engine {

ENGINE_COMPONENT(Toggle);

void Toggle::Describe(Fields<Toggle>& fields) {
    fields.Inherit<Control>().Add("on", &Toggle::on).Add("changed", &Toggle::changed);
    fields.Add("onMark", &Toggle::onMark).Add("offMark", &Toggle::offMark);
}

void Toggle::SetOn(bool value) {
    if (value == on) return;
    SetOnWithoutNotify(value);
    changed.Raise(value);
}

void Toggle::SetOnWithoutNotify(bool value) {
    on = value;
    if (onMark) onMark->SetActive(on);
    if (offMark) offMark->SetActive(!on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsActiveAndEnabled() && IsInteractable()) SetOn(!on);
}

}  // namespace Engine
