/*
 * Answers questions about a node by walking from it up through its parents and asking the groups
 * on the way.
 */
#include "engine/ui/UIGroup.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/Registration.h"

namespace Engine {

ENGINE_COMPONENT(UIGroup);

void UIGroup::Describe(Fields<UIGroup>& fields) {
    fields.Add("alpha", &UIGroup::alpha).Add("interactable", &UIGroup::interactable);
    fields.Add("blocksPointer", &UIGroup::blocksPointer).Add("openingSeconds", &UIGroup::openingSeconds);
    fields.Add("submitKeys", &UIGroup::submitKeys);
}

bool UIGroup::IsOpening() const {
    // With 0.5 seconds, a branch that appeared at 10 is opening until just before 10.5; with 0 it
    // never is.
    return IsAtWork() && Time::RealNow() < appearedAt + openingSeconds;
}

bool UIGroup::IsOpening(const Node& node) {
    for (const Node* above = &node; above; above = above->Parent()) {
        const auto group = above->GetComponent<UIGroup>();
        if (group && group->IsOpening()) return true;
    }
    return false;
}

bool UIGroup::Presses(const Node& node, EKey key) {
    for (const Node* above = &node; above; above = above->Parent()) {
        const auto group = above->GetComponent<UIGroup>();
        // The nearest group that lists keys decides alone; groups without a list are passed over.
        if (group && !group->submitKeys.empty())
            return std::ranges::find(group->submitKeys, key) != group->submitKeys.end();
    }
    return true;
}

void UIGroup::OnEnabled() {
    // Enabling it again starts the opening time afresh.
    appearedAt = Time::RealNow();
}

}  // namespace Engine
