/*
 * Listens to the toggle and keeps exactly one of the two nodes switched on, provided they are
 * different nodes.
 */
#include "framework/ui/widgets/ToggleSwapObject.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Toggle.h"

ENGINE_COMPONENT(ToggleSwapObject);

using namespace Engine;

void ToggleSwapObject::Describe(Fields<ToggleSwapObject>& fields) {
    fields.Add("objOn", &ToggleSwapObject::objOn)
        .Add("objOff", &ToggleSwapObject::objOff)
        .Add("toggle", &ToggleSwapObject::toggle);
}

void ToggleSwapObject::OnCreated() {
    toggle->changed.Add(this, &ToggleSwapObject::Swap);
    // The listener hears only later changes, so the starting state is applied by hand.
    Swap(toggle->IsOn());
}

void ToggleSwapObject::Swap(bool isOn) {
    objOn->SetActive(isOn);
    objOff->SetActive(!isOn);
}
