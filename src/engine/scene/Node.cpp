/*
 * Builds, moves, searches and destroys the nodes of the scene tree. A child list owns its nodes
 * through shared_ptr, and `parent` is a plain pointer back; a top-level node sits in the world's
 * `roots` instead. Structural changes take two steps: World::Place or World::Take edits the lists,
 * and then World::Refresh brings the active flags and the components into line.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/core/Shared.h"
#include "engine/scene/Cloner.h"
#include "engine/scene/Registration.h"
#include "engine/scene/World.h"

namespace Engine {

Ref<Node> Node::Create(std::string name, Node* parent) {
    const auto node = std::make_shared<Node>();
    node->name = std::move(name);
    World& world = Shared<World>();
    world.Place(node, parent);
    world.Refresh(*node);
    return node.get();
}

Ref<Node> Node::Instantiate(Node* newParent) const {
    const auto copy = Cloner::Clone(*this);
    World& scene = Shared<World>();
    scene.Place(copy, newParent);
    scene.Refresh(*copy);
    return copy.get();
}

Ref<Node> Node::Instantiate(Vector3 position, Quaternion rotation, Node* newParent) const {
    const auto copy = Cloner::Clone(*this);
    World& scene = Shared<World>();
    scene.Place(copy, newParent);
    // The parent must be set by now, since SetPosition converts through it, and Refresh must wait,
    // since it may run OnCreated and OnEnabled.
    copy->SetPosition(position);
    copy->SetRotation(rotation);
    scene.Refresh(*copy);
    return copy.get();
}

void Node::Destroy() {
    if (!std::exchange(destroyRequested, true)) Shared<World>().RequestDestruction(this);
}

void Node::DestroyChildren() {
    for (const auto& child : children) child->Destroy();
}

bool Node::IsDestroyRequested() const {
    return destroyRequested || (parent && parent->IsDestroyRequested());
}

void Node::SetLayer(int value) {
    layer = value;
    // A layer change is announced like a move: running components here and below get OnMoved.
    Moved();
}

void Node::SetActive(bool active) {
    if (std::exchange(switchedOn, active) == active) return;
    // The parent hears first: `switchedOn` is already new here, while this node's components are
    // enabled or disabled only by the Refresh below.
    if (parent) parent->Notify(&Component::OnChildrenChanged);
    Shared<World>().Refresh(*this);
}

void Node::SetParent(Node* newParent, EKeep keep) {
    if (newParent == parent) return;
    if (newParent && newParent->IsInside(this)) return Log::Error("{} cannot become its own descendant", Path());

    // A copy, since InWorld returns a reference to the cache, which is rewritten after the move.
    const Placement before = InWorld();
    World& scene = Shared<World>();
    scene.Place(World::Take(*this), newParent);
    if (keep == EKeep::World) {
        const Vector3 above = parent ? parent->WorldScale() : kOne;
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 6 under a parent scaled by 2 gives a local 3; under a zero axis the
            // local value stays.
            if (above[axis] != 0) local.scale[axis] = before.scale[axis] / above[axis];
        }
        SetPosition(before.position);
        SetRotation(before.rotation);
    }
    // Until here `activeInScene` keeps its old value, so a move between two active parents
    // disables nothing.
    scene.Refresh(*this);
}

Ref<Node> Node::Child(int index) const {
    return index >= 0 && index < ChildCount() ? children[static_cast<std::size_t>(index)].get() : nullptr;
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> snapshot;
    snapshot.reserve(children.size());
    for (const auto& child : children) snapshot.emplace_back(child.get());
    return snapshot;
}

std::vector<std::shared_ptr<Node>>& Node::Siblings() const {
    return parent ? parent->children : Shared<World>().roots;
}

int Node::SiblingIndex() const {
    const auto& siblings = Siblings();
    // A node that is in no list gets the list's size, which SetSiblingIndex takes as a sign to do
    // nothing.
    return static_cast<int>(std::ranges::find(siblings, this, &std::shared_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    const auto from = siblings.begin() + SiblingIndex();
    if (from == siblings.end()) return;
    const auto to = siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to) return;
    // In A B C D, moving A to 2 gives B C A D, and moving D to 1 gives A D B C; the others keep
    // their order.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
    if (parent) parent->Notify(&Component::OnChildrenChanged);
}

bool Node::IsInside(const Node* ancestor) const {
    return this == ancestor || (parent && parent->IsInside(ancestor));
}

Ref<Node> Node::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child.get();
        // If the rest of the path fails here, a later sibling of the same name still gets its
        // turn.
        if (auto found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Ref<Node> Node::FindDescendant(std::string_view wanted) const {
    for (const auto& child : children) {
        if (child->name == wanted) return child.get();
        if (auto found = child->FindDescendant(wanted)) return found;
    }
    return nullptr;
}

std::string Node::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

bool Node::Send(std::string_view handler, const Argument& argument) {
    bool handled = false;
    // By index, since a handler may add components.
    for (std::size_t index = 0; index < components.size(); ++index) {
        handled |= components[index]->CallHandler(handler, argument);
    }
    return handled;
}

void Node::Adopt(std::shared_ptr<Component> component) {
    component->ownNode = this;
    components.push_back(std::move(component));
}

void Node::Attach(const std::shared_ptr<Component>& component) {
    const Component& added = *component;
    // Looked up before Adopt, so an unregistered class throws while the node is still unchanged.
    component->componentType = &ComponentType::Of(typeid(added));
    Adopt(component);
    Shared<World>().Refresh(*component);
}

void Node::Notify(void (Component::*callback)()) {
    for (const auto& component : components) {
        if (!component->state.ending) (*component.*callback)();
    }
}

}  // namespace Engine
