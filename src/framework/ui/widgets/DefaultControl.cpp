#include "framework/ui/widgets/DefaultControl.h"

#include <utility>

#include "engine/core/Shared.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Control.h"
#include "engine/ui/UISystem.h"

ENGINE_COMPONENT(DefaultControl);

using namespace Engine;

void DefaultControl::OnUpdate() {
    if (std::exchange(hasJustAppeared, false) || !Shared<UISystem>().Selected()) GetComponent<Control>()->Select();
}
