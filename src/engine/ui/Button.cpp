/*
 * Adds its event and close flag to the fields of `Control`, and drops clicks that `IsAtWork` or
 * `IsInteractable` refuses.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Registration.h"

namespace Engine {

ENGINE_COMPONENT(Button);

void Button::Describe(Fields<Button>& fields) {
    fields.Inherit<Control>().Add("clicked", &Button::clicked).Add("closes", &Button::closes);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsAtWork() && IsInteractable()) clicked.Raise();
}

}  // namespace Engine
