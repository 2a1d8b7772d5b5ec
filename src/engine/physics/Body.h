/// What the physics world keeps of one collider.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/physics/ContactListener.h"
#include "engine/physics/ConvexShape.h"

struct btDbvtNode;

namespace Engine {

struct Body {
    struct Contact {
        Body* other;
        std::int64_t firstStep;
        /// Whether the listeners have heard of it, and so must hear of its end.
        bool announced = false;
    };

    struct Listener {
        Ref<Component> component;
        ContactListener* contacts;
    };

    explicit Body(Collider& collider) : collider(collider), id(collider.Id()) {}

    /// False while its shape is unusable.
    bool IsPlaced() const { return leaf || square; }
    Contact* FindContact(const Body& other);
    void ForgetContact(const Body& other);
    bool HasListeners();

    /// Calls `tell(ContactListener&)` for each listener on the node.
    template <class Call>
    void TellListeners(const Call& tell) {
        // By index: a handler that adds a component has the list rebuilt.
        for (std::size_t index = 0; HasListeners() && index < listeners.size(); ++index) {
            const Listener listener = listeners[index];
            if (!listener.component || !listener.component->IsAtWork()) continue;
            Guarded([&] { tell(*listener.contacts); }, "a contact handler");
        }
    }

    Collider& collider;
    /// Settles the order of equals, so that none depends on addresses.
    const InstanceId id;

    // As of the last refresh.
    ConvexShape shape;
    Extent bounds;
    int layer = 0;
    bool isTrigger = false;
    bool isController = false;
    /// Its place in a `BodyTree`, or in the `BodyGrid`.
    btDbvtNode* leaf = nullptr;
    std::optional<int> square;
    Body* nextInSquare = nullptr;

    bool inWorld = false;
    /// Changed since the last refresh, and since its contacts were last looked at.
    bool stale = false;
    bool unsettled = false;
    /// Where the last step saw it; absent until then.
    std::optional<Vector3> steppedCenter;
    std::vector<Contact> contacts;

private:
    std::vector<Listener> listeners;
    /// The node's last component when `listeners` was made. New ones are added at the end.
    InstanceId lastComponent = 0;
};

}  // namespace Engine
