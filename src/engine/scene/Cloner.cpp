/*
 * Copies a node tree in two passes over the original. The first builds each node and component and
 * notes the new object as twin in the original's lifeline; the second copies the components'
 * fields. Fields wait until the whole tree is built because one may refer to a node or component
 * that comes later in it.
 */
#include "engine/scene/Cloner.h"

#include "engine/core/ScopeGuard.h"
#include "engine/scene/Registration.h"

namespace Engine {

// Every original points at its twin meanwhile, so that a reference is remapped without a look-up table.
std::shared_ptr<Node> Cloner::Clone(const Node& original) {
    // Set up before the first twin is noted, so the marks are cleared even if a pass throws
    // halfway.
    const ScopeGuard forget([&] { ForgetTwins(original); });
    auto copy = CopyStructure(original);
    CopyFields(original);
    return copy;
}

std::shared_ptr<Node> Cloner::CopyStructure(const Node& original) {
    auto copy = std::make_shared<Node>();
    original.lifeline->twin = copy.get();
    copy->name = original.name;
    copy->tag = original.tag;
    copy->layer = original.layer;
    copy->local = original.local;
    copy->switchedOn = original.switchedOn;

    copy->components.reserve(original.components.size());
    for (const auto& component : original.components) {
        auto twin = component->Type().create();
        twin->componentType = component->componentType;
        // Carried over by hand, as it lies in the life state; the rest of that state, such as
        // `created` and `started`, keeps its defaults in the twin.
        twin->state.enabled = component->state.enabled;
        component->lifeline->twin = twin.get();
        copy->Adopt(std::move(twin));
    }

    copy->children.reserve(original.children.size());
    for (const auto& child : original.children) copy->children.emplace_back(CopyStructure(*child))->parent = copy.get();
    return copy;
}

void Cloner::CopyFields(const Node& original) {
    for (const auto& component : original.components) {
        const ComponentType& type = component->Type();
        // The cast holds because `CopyStructure` gives a component's lifeline no twin but a
        // component of the same type.
        type.fields().Copy(type.record(static_cast<Component*>(component->lifeline->twin)),
                           type.record(component.get()));
    }
    for (const auto& child : original.children) CopyFields(*child);
}

void Cloner::ForgetTwins(const Node& original) {
    original.lifeline->twin = nullptr;
    for (const auto& component : original.components) component->lifeline->twin = nullptr;
    for (const auto& child : original.children) ForgetTwins(*child);
}

}  // namespace Engine
