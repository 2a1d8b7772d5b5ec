/// The engine's own record of the scene: it owns the top-level nodes, calls the components' callbacks, and carries out
/// destructions. The game reaches it only through `Node`, `Component` and `Scenes`.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

enum class EUpdate { Fixed, Plain, Late };

class World {
public:
    /// Puts a node that is in no tree under `parent`, or at the top of the scene. `Refresh` then brings it to life.
    void Place(std::shared_ptr<Node> node, Node* parent);
    static std::shared_ptr<Node> Take(Node& node);
    /// Works out what is active in and under `node`, and calls the callbacks that the changes are due.
    void Refresh(Node& node);
    void Refresh(Component& component);
    /// Brings several trees to life at once, so that the first callback finds all of them.
    void RefreshRoots();

    /// Starts the components that are new, and then updates all that run.
    void Update(EUpdate kind);
    void Broadcast(const std::function<void(Component&)>& callback);

    void RequestDestruction(Ref<Object> nodeOrComponent) { doomed.push_back(std::move(nodeOrComponent)); }
    void DestroyRequested();
    /// False when there was nothing to destroy.
    bool DestroyRoots(bool alsoPersistent);
    /// For a part of a template, which has never been created and is owed no callbacks.
    static void Discard(Node& node);
    static void Discard(Component& component);

    std::vector<std::shared_ptr<Node>> roots;

private:
    /// The components that have one kind of update, in the order in which they were enabled.
    struct UpdateList {
        std::vector<Component*> components;
        bool hasGaps = false;
    };

    void Propagate(Node& node);
    void RefreshPending(std::size_t first);
    void Run(Component& component);
    void Halt(Component& component);
    void StartNew();
    void CloseGaps(EUpdate kind);
    void DestroyNow(const std::vector<Ref<Node>>& nodes);
    void End(const std::vector<std::shared_ptr<Component>>& components);
    static void Expire(Node& node);

    std::array<UpdateList, 3> updates;
    std::vector<Ref<Component>> unstarted;
    std::vector<Ref<Object>> doomed;
    /// Components whose node changed state. A callback may change further nodes, so this is used as a stack.
    std::vector<Component*> pending;
};

}  // namespace Engine
