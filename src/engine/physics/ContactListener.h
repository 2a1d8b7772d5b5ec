/// A component that also derives from `ContactListener` hears of the contacts of the colliders on its own node, for as
/// long as it is active and enabled. A handler may move, disable or destroy anything.
#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

/// Something that a character controller ran into, the ground included.
struct ControllerHit {
    Ref<Collider> collider;
    Vector3 point{0};
    /// Of the surface that was hit.
    Vector3 normal{0};
};

class ContactListener {
public:
    /// `other` began to overlap a collider of this node; at least one of the two is a trigger. In the physics step.
    virtual void OnContactEnter(Collider& /*other*/) {}
    /// `other` moved away or was switched off. In the physics step.
    virtual void OnContactExit(Collider& /*other*/) {}
    /// Inside `Move` of this node's controller, once for each collider, when the node is already in its new place.
    virtual void OnControllerHit(const ControllerHit& /*hit*/) {}

protected:
    ~ContactListener() = default;
};

}  // namespace Engine
