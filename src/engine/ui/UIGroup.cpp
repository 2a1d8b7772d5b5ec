#include "engine/ui/UIGroup.h"

#include "engine/core/Time.h"
#include "engine/scene/Registration.h"

namespace Engine {

ENGINE_COMPONENT(UIGroup);

void UIGroup::Describe(Fields<UIGroup>& fields) {
    fields.Add("alpha", &UIGroup::alpha).Add("interactable", &UIGroup::interactable);
    fields.Add("blocksPointer", &UIGroup::blocksPointer).Add("openingSeconds", &UIGroup::openingSeconds);
}

bool UIGroup::IsOpening() const {
    return IsAtWork() && Time::RealNow() < appearedAt + openingSeconds;
}

bool UIGroup::IsOpening(const Node& node) {
    for (const Node* above = &node; above; above = above->Parent()) {
        const auto group = above->GetComponent<UIGroup>();
        if (group && group->IsOpening()) return true;
    }
    return false;
}

void UIGroup::OnEnabled() {
    appearedAt = Time::RealNow();
}

}  // namespace Engine
