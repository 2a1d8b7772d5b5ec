/// Behaviour on a node. A subclass overrides the callbacks it needs (it pays for no others), lists in a public
/// `static void Describe(Engine::Fields<Self>&)` what templates may set, and is registered in its .cpp file by
/// `ENGINE_COMPONENT(Self);` from `Registration.h`.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fwd.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/tasks/Wait.h"

namespace Engine {

struct ComponentType;

class Component : public Object {
public:
    /// False once the component is destroyed.
    const Ref<Node>& GetNode() const { return ownNode; }

    template <class T>
    Ref<T> GetComponent() const {
        return ownNode->GetComponent<T>();
    }

    bool IsEnabled() const { return state.enabled; }
    void SetEnabled(bool value);
    /// Enabled, on a node that is active in the hierarchy: between `OnEnabled` and `OnDisabled`.
    bool IsAtWork() const { return state.running; }
    /// Destroys this component, but not its node, at the end of the frame.
    void RemoveFromNode();

    const ComponentType& Type() const { return *componentType; }
    /// "AddressableService", and "Tovrin.AddressableService".
    const std::string& TypeName() const;
    const std::string& FullTypeName() const;
    /// Calls a handler that `Describe` named; false when there is none.
    bool CallHandler(std::string_view name, const Argument& argument = {});

    /// Ties a task to this component: it is stopped when the node is deactivated or the component destroyed.
    Routine StartRoutine(const Task<>& task);
    void StopRoutines();
    /// Runs `action` after that much scaled time. Deactivation does not cancel it; destruction does.
    Routine CallLater(float seconds, std::function<void()> action);
    void CancelCalls();

    /// Once, when the node first becomes active, enabled or not. Fields are loaded by then.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, before the first update of any kind.
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisabled() {}
    /// Only for a component that was created. Whatever is destroyed along with it can still be reached.
    virtual void OnDestroyed() {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    // For engine systems that cache something about the tree. They should only take note, and change no node.

    /// The node's world transform or layer was set. Only while active and enabled.
    virtual void OnMoved() {}
    /// A child came, went, changed its place or was switched on or off. Active or not.
    virtual void OnChildrenChanged() {}
    /// The node got another parent, or its first. Active or not.
    virtual void OnParentChanged() {}

private:
    friend class World;
    friend class Node;
    friend class Cloner;
    friend class TemplateLoader;

    struct LifeState {
        bool enabled = true;
        bool created = false;
        bool running = false;
        bool started = false;
        bool ending = false;
        /// Its place in each of the world's three update lists.
        std::array<int, 3> slots{-1, -1, -1};
        std::vector<Routine> routines;
        std::vector<Routine> calls;
    };

    Ref<Node> ownNode;
    const ComponentType* componentType = nullptr;
    LifeState state;
};

}  // namespace Engine
