#include "engine/ui/UIGroup.h"

#include "engine/scene/Registration.h"

namespace Engine {

ENGINE_COMPONENT(UIGroup);

void UIGroup::Describe(Fields<UIGroup>& fields) {
    fields.Add("alpha", &UIGroup::alpha).Add("interactable", &UIGroup::interactable);
    fields.Add("blocksPointer", &UIGroup::blocksPointer);
}

}  // namespace Engine
