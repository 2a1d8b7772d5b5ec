/// A place in the scene: a name, a transform, ordered children and the components that make it something.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {

class Component;

/// Whether a search also looks at nodes that are switched off.
enum class ESearch { ActiveOnly, IncludeInactive };

/// What stays the same when a node changes its parent.
enum class EKeep { World, Local };

class Node final : public Object {
public:
    /// A new active node under `parent`, or at the top of the scene.
    static Ref<Node> Create(std::string name, Node* parent = nullptr);

    /// A deep copy of this template or live node, with its local transform. References that point inside the
    /// original point inside the copy. If the copy is active, its components are created and enabled before this
    /// returns.
    Ref<Node> Instantiate(Node* parent = nullptr) const;
    /// The same, placed in the world before any callback runs.
    Ref<Node> Instantiate(Vector3 position, Quaternion rotation, Node* parent = nullptr) const;

    /// Takes effect, with all descendants, at the end of the frame. Asking twice is harmless.
    void Destroy();
    void DestroyChildren();
    /// Also true when an ancestor's destruction has been asked for.
    bool IsDestroyRequested() const;
    /// Keeps a top-level node across scene loads.
    void MakePersistent() { persistent = true; }

    std::string name;
    std::string tag;
    int Layer() const { return layer; }
    void SetLayer(int value);

    bool IsSwitchedOn() const { return switchedOn; }
    /// Active itself, under active ancestors, and in the scene: never true of a template.
    bool IsActiveInScene() const { return activeInScene; }
    void SetActive(bool active);

    // Hierarchy

    Ref<Node> Parent() const { return parent; }
    void SetParent(Node* newParent, EKeep keep = EKeep::World);
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// False outside the range.
    Ref<Node> Child(int index) const;
    /// A snapshot, safe to walk while changing the children.
    std::vector<Ref<Node>> Children() const;
    /// The list itself, for walks that change nothing.
    const std::vector<std::shared_ptr<Node>>& ChildList() const { return children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void PlaceFirst() { SetSiblingIndex(0); }
    void PlaceLast() { SetSiblingIndex(INT32_MAX); }
    /// True of the node itself too.
    bool IsInside(const Node* ancestor) const;
    /// By a path of names, "Panel/Title"; inactive nodes are found.
    Ref<Node> Find(std::string_view path) const;
    /// The first descendant of that name, depth first.
    Ref<Node> FindDescendant(std::string_view wanted) const;
    std::string Path() const;

    // Transform. Without "Local" it is in world space; a position that is not finite is refused with an error.

    Vector3 LocalPosition() const { return local.position; }
    Quaternion LocalRotation() const { return local.rotation; }
    Vector3 LocalEulerAngles() const { return Engine::EulerAngles(local.rotation); }
    Vector3 LocalScale() const { return local.scale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return InWorld().position; }
    Quaternion Rotation() const { return InWorld().rotation; }
    Vector3 EulerAngles() const { return Engine::EulerAngles(Rotation()); }
    /// The product of the scales down to this node, axis by axis.
    Vector3 WorldScale() const { return InWorld().scale; }
    Matrix4 WorldMatrix() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 degrees) { SetRotation(Euler(degrees)); }

    Vector3 Forward() const { return Rotation() * kForward; }
    Vector3 Right() const { return Rotation() * kRight; }
    Vector3 Up() const { return Rotation() * kUp; }
    /// Does nothing when the point is where the node is.
    void LookAt(Vector3 point);
    /// Turns about the node's own axes.
    void Rotate(Vector3 degrees) { SetLocalRotation(local.rotation * Euler(degrees)); }
    Vector3 ToWorld(Vector3 localPoint) const;
    Vector3 ToLocal(Vector3 worldPoint) const;

    // Components. `T` may be a base class or an interface.

    /// On an active node the component is created and enabled before this returns.
    template <class T>
    Ref<T> AddComponent() {
        const auto component = std::make_shared<T>();
        Attach(component);
        return component.get();
    }

    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// This node, active or not, and then its descendants, depth first.
    template <class T>
    Ref<T> FindComponentBelow(ESearch search = ESearch::ActiveOnly) const {
        if (auto own = GetComponent<T>()) return own;
        for (const auto& child : children) {
            if (!child->IsSeenBy(search)) continue;
            if (auto found = child->FindComponentBelow<T>(search)) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<Ref<T>> FindComponentsBelow(ESearch search = ESearch::ActiveOnly) const {
        std::vector<Ref<T>> found;
        CollectBelow(found, search);
        return found;
    }

    /// This node, and then its ancestors.
    template <class T>
    Ref<T> FindComponentAbove() const {
        for (const Node* node = this; node; node = node->parent) {
            if (auto found = node->GetComponent<T>()) return found;
        }
        return nullptr;
    }

    const std::vector<std::shared_ptr<Component>>& ComponentList() const { return components; }

    /// Calls the handler of that name on each of the node's components that has one; false when none has.
    bool Send(std::string_view handler, const Argument& argument = {});

private:
    friend class World;
    friend class Cloner;
    friend class Component;
    friend class TemplateLoader;

    struct Placement {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale = kOne;
    };

    bool IsSeenBy(ESearch search) const { return switchedOn || search == ESearch::IncludeInactive; }

    template <class T>
    void CollectBelow(std::vector<Ref<T>>& found, ESearch search) const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
        for (const auto& child : children) {
            if (child->IsSeenBy(search)) child->CollectBelow(found, search);
        }
    }

    const Placement& InWorld() const {
        if (worldIsStale) UpdateWorld();
        return world;
    }
    void UpdateWorld() const;
    void Moved();
    void Attach(const std::shared_ptr<Component>& component);
    void Adopt(std::shared_ptr<Component> component);
    std::vector<std::shared_ptr<Node>>& Siblings() const;
    void Notify(void (Component::*callback)());

    Placement local;
    mutable Placement world;
    Node* parent = nullptr;
    std::vector<std::shared_ptr<Node>> children;
    std::vector<std::shared_ptr<Component>> components;
    int layer = 0;
    mutable bool worldIsStale = true;
    bool switchedOn = true;
    bool activeInScene = false;
    bool isSceneRoot = false;
    bool persistent = false;
    bool destroyRequested = false;
};

}  // namespace Engine
