/*
 * Looks at the UI's selection on each update and takes it over when nothing reachable holds it.
 */
#include "framework/ui/widgets/DefaultControl.h"

#include "engine/core/Shared.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Control.h"
#include "engine/ui/UISystem.h"

ENGINE_COMPONENT(DefaultControl);

using namespace Engine;

void DefaultControl::OnCreated() {
    if (const Ref<Control> own = GetComponent<Control>()) own->initialFocus = true;
}

void DefaultControl::OnUpdate() {
    UISystem& ui = Shared<UISystem>();
    const Ref<Control> own = GetComponent<Control>();
    const Ref<Control> selected = ui.Selected();
    // Another control keeps the selection only while it can be reached; once covered, it loses it
    // to this one.
    if (selected == own || (selected && ui.Reaches(*selected->GetNode()))) return;
    if (ui.Reaches(*GetNode())) own->Select();
}
