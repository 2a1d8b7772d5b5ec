/*
 * Holds the top-level nodes and drives the life cycle of components. Place and Take edit the tree;
 * Refresh then compares what an affected component should be with its state, and creates, enables
 * or disables it. Update runs the per-frame callbacks, and DestroyRequested ends what has been
 * doomed. Callbacks may call back into this class, so the work lists they can grow are walked by
 * index, and flags are set before the callback they describe.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "engine/scene/Registration.h"

namespace Engine {

namespace {

void Call(Component& component, void (Component::*callback)()) {
    Guarded([&] { (component.*callback)(); }, component.TypeName());
}

void CollectComponents(const Node& node, std::vector<std::shared_ptr<Component>>& found) {
    found.insert(found.end(), node.ComponentList().begin(), node.ComponentList().end());
    for (const auto& child : node.ChildList()) CollectComponents(*child, found);
}

}  // namespace

// The node must be in no list yet, and the caller must Refresh afterwards, since nothing here
// updates `activeInScene`.
void World::Place(std::shared_ptr<Node> owned, Node* parent) {
    Node& node = *owned;
    node.parent = parent;
    node.isSceneRoot = parent == nullptr;
    (parent ? parent->children : roots).push_back(std::move(owned));
    node.Moved();
    node.Notify(&Component::OnParentChanged);
    if (parent) parent->Notify(&Component::OnChildrenChanged);
}

std::shared_ptr<Node> World::Take(Node& node) {
    auto owned = std::static_pointer_cast<Node>(node.shared_from_this());
    // Must precede the clearing of `parent`, which Siblings uses to pick the list. `owned` keeps
    // the node alive meanwhile.
    if (node.parent || node.isSceneRoot) std::erase(node.Siblings(), owned);
    node.isSceneRoot = false;
    if (Node* parent = std::exchange(node.parent, nullptr)) parent->Notify(&Component::OnChildrenChanged);
    return owned;
}

void World::Refresh(Node& node) {
    // `pending` works as a stack, so callbacks can refresh other nodes. With 3 entries in progress
    // from 0, a nested call starts at 3, handles its own entries and cuts the list back to 3.
    const std::size_t first = pending.size();
    Propagate(node);
    RefreshPending(first);
}

void World::RefreshRoots() {
    const std::size_t first = pending.size();
    for (const auto& root : roots) Propagate(*root);
    RefreshPending(first);
}

void World::Propagate(Node& node) {
    const bool active = node.switchedOn && (node.parent ? node.parent->activeInScene : node.isSceneRoot);
    // If the flag stays, nothing below it changes. Callbacks wait until the flags of the whole
    // subtree are set.
    if (active == node.activeInScene) return;
    node.activeInScene = active;
    for (const auto& component : node.components) pending.push_back(component.get());
    for (const auto& child : node.children) Propagate(*child);
}

void World::RefreshPending(std::size_t first) {
    for (std::size_t index = first; index < pending.size(); ++index) Refresh(*pending[index]);
    pending.resize(first);
}

// Any callback may switch the node or the component again, so each step looks at the state as it is by then.
void World::Refresh(Component& component) {
    auto& state = component.state;
    // `ending` is tested first because Discard clears `ownNode`.
    const auto nodeIsActive = [&] { return !state.ending && component.ownNode->activeInScene; };
    // Creation depends on the node alone: a disabled component on an active node still gets
    // OnCreated, once.
    if (nodeIsActive() && !state.created) {
        state.created = true;
        Call(component, &Component::OnCreated);
    }
    const bool shouldRun = nodeIsActive() && state.enabled;
    if (shouldRun != state.running) shouldRun ? Run(component) : Halt(component);
    // Only an inactive node or an ending component stops the routines here; disabling the
    // component alone does not.
    if (!nodeIsActive()) component.StopRoutines();
}

void World::Run(Component& component) {
    component.state.running = true;
    for (std::size_t kind = 0; kind < updates.size(); ++kind) {
        if (!component.Type().updates[kind]) continue;
        component.state.slots[kind] = static_cast<int>(updates[kind].components.size());
        updates[kind].components.push_back(&component);
    }
    if (!component.state.started) unstarted.emplace_back(&component);
    Call(component, &Component::OnEnabled);
}

void World::Halt(Component& component) {
    component.state.running = false;
    for (std::size_t kind = 0; kind < updates.size(); ++kind) {
        const int slot = std::exchange(component.state.slots[kind], -1);
        if (slot < 0) continue;
        // Emptied, not erased, since Update may be walking the list and the other components'
        // slots must stay right.
        updates[kind].components[static_cast<std::size_t>(slot)] = nullptr;
        updates[kind].hasGaps = true;
    }
    Call(component, &Component::OnDisabled);
}

void World::StartNew() {
    for (std::size_t index = 0; index < unstarted.size(); ++index) {
        Component* component = unstarted[index];
        // A component halted before its start is dropped here, and Run queues it again; `started`
        // catches one that was queued twice.
        if (!component || !component->state.running || component->state.started) continue;
        component->state.started = true;
        Call(*component, &Component::OnStart);
    }
    unstarted.clear();
}

void World::CloseGaps(EUpdate kind) {
    const auto index = static_cast<std::size_t>(kind);
    UpdateList& list = updates[index];
    if (!std::exchange(list.hasGaps, false)) return;
    std::erase(list.components, nullptr);
    int slot = 0;
    // After [A, null, C] closes to [A, C], C's slot must go from 2 to 1, or Halt would index past
    // the list.
    for (Component* component : list.components) component->state.slots[index] = slot++;
}

void World::Update(EUpdate kind) {
    constexpr std::array kCallbacks{&Component::OnFixedUpdate, &Component::OnUpdate, &Component::OnLateUpdate};
    // Starting comes first, so that OnStart precedes a component's first update, and gaps that it
    // leaves are closed before the walk.
    StartNew();
    CloseGaps(kind);
    const auto& components = updates[static_cast<std::size_t>(kind)].components;
    // What is enabled meanwhile joins the list behind `count`, and waits for the next round.
    for (std::size_t index = 0, count = components.size(); index < count; ++index) {
        if (Component* component = components[index]) Call(*component, kCallbacks[static_cast<std::size_t>(kind)]);
    }
}

void World::Broadcast(const std::function<void(Component&)>& callback) {
    std::vector<std::shared_ptr<Component>> all;
    for (const auto& root : roots) CollectComponents(*root, all);
    for (const auto& component : all) {
        // Disabled components on active nodes are called too; those on a node switched off by an
        // earlier callback are not.
        if (component->ownNode->activeInScene) Guarded([&] { callback(*component); }, component->TypeName());
    }
}

void World::DestroyRequested() {
    // A destroyed component may ask for further destructions.
    for (std::size_t index = 0; index < doomed.size(); ++index) {
        // An entry whose object has already gone, say with its parent, matches neither branch.
        if (const auto node = doomed[index].As<Node>()) {
            DestroyNow({node});
        } else if (const auto component = doomed[index].As<Component>()) {
            End({std::static_pointer_cast<Component>(component->shared_from_this())});
            Discard(*component);
        }
    }
    doomed.clear();
}

bool World::DestroyRoots(bool alsoPersistent) {
    std::vector<Ref<Node>> leaving;
    for (const auto& root : roots) {
        if (alsoPersistent || !root->persistent) leaving.emplace_back(root.get());
    }
    DestroyNow(leaving);
    return !leaving.empty();
}

void World::DestroyNow(const std::vector<Ref<Node>>& nodes) {
    const auto stillToEnd = [&] {
        std::vector<std::shared_ptr<Component>> components;
        for (const Ref<Node>& node : nodes) CollectComponents(*node, components);
        std::erase_if(components, [](const auto& component) { return component->state.ending; });
        return components;
    };
    for (const Ref<Node>& node : nodes) {
        node->destroyRequested = true;
        node->switchedOn = false;
        Propagate(*node);
    }
    // End refreshes the components itself, so the entries that Propagate queued are not needed.
    pending.clear();
    // Asked again, since a callback may have moved a living node into the tree.
    for (auto components = stillToEnd(); !components.empty(); components = stillToEnd()) End(components);
    for (const Ref<Node>& node : nodes) {
        if (node) Discard(*node);
    }
}

void World::End(const std::vector<std::shared_ptr<Component>>& components) {
    // All are marked before the first callback, and all are disabled before the first OnDestroyed:
    // with A and B running, both get OnDisabled, and then both get OnDestroyed. One that was never
    // created gets neither.
    for (const auto& component : components) component->state.ending = true;
    for (const auto& component : components) Refresh(*component);
    for (const auto& component : components) {
        if (component->state.created) Call(*component, &Component::OnDestroyed);
        component->CancelCalls();
    }
}

void World::Discard(Node& node) {
    const auto owned = Take(node);
    Expire(node);
}

void World::Discard(Component& component) {
    component.state.ending = true;
    component.lifeline->object = nullptr;
    const Ref<Node> node = std::exchange(component.ownNode, nullptr);
    // Last, since it may free the component.
    std::erase_if(node->components, [&](const auto& other) { return other.get() == &component; });
}

void World::Expire(Node& node) {
    // Clears the lifelines of the whole subtree at once, even where a shared_ptr elsewhere still
    // keeps an object in memory.
    node.lifeline->object = nullptr;
    for (const auto& component : node.components) component->lifeline->object = nullptr;
    for (const auto& child : node.children) Expire(*child);
}

}  // namespace Engine
