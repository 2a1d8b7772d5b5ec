/*
 * Switches the mark on and off with the selection and passes each event on to the base text field.
 */
#include "framework/ui/widgets/SelectableInputFieldCarret.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Label.h"

ENGINE_COMPONENT(SelectableInputFieldCarret);

using namespace Engine;

void SelectableInputFieldCarret::OnCreated() {
    // The child is optional; without it the field works as a plain one.
    carret = GetLabel()->GetNode()->Find("Carret");
    TextField::OnCreated();
}

void SelectableInputFieldCarret::OnSelect() {
    if (carret) carret->SetActive(true);
    TextField::OnSelect();
}

void SelectableInputFieldCarret::OnDeselect() {
    if (carret) carret->SetActive(false);
    TextField::OnDeselect();
}
