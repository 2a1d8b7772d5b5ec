/*
 * Keeps a node's local placement as the truth and its world placement as a cache. A setter checks
 * and stores the local value and calls Moved, which marks the whole subtree stale; a read through
 * InWorld recomputes on demand, refreshing the parent first. The world-space setters convert
 * through the parent and end in the local ones.
 */
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace Engine {

void Node::SetLocalPosition(Vector3 position) {
    if (!IsFinite(position)) return Log::Error("{} was given a position that is not a number", Path());
    local.position = position;
    Moved();
}

void Node::SetLocalRotation(Quaternion rotation) {
    // The check takes three numbers, so z and w share one: if either is not finite, neither is
    // their sum.
    if (!IsFinite({rotation.x, rotation.y, rotation.z + rotation.w})) {
        return Log::Error("{} was given a rotation that is not a number", Path());
    }
    // Turning a little every frame would otherwise let the length drift.
    local.rotation = glm::normalize(rotation);
    Moved();
}

void Node::SetLocalScale(Vector3 scale) {
    if (!IsFinite(scale)) return Log::Error("{} was given a scale that is not a number", Path());
    local.scale = scale;
    Moved();
}

void Node::SetPosition(Vector3 position) {
    SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

void Node::SetRotation(Quaternion rotation) {
    // The conjugate is the inverse only at unit length, which SetLocalRotation keeps.
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void Node::LookAt(Vector3 point) {
    const Vector3 direction = Normalized(point - Position());
    if (direction != kZero) SetRotation(LookRotation(direction));
}

Matrix4 Node::WorldMatrix() const {
    const Placement& placed = InWorld();
    Matrix4 matrix = glm::mat4_cast(placed.rotation);
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= placed.scale[axis];
    matrix[3] = Vector4(placed.position, 1);
    return matrix;
}

Vector3 Node::ToWorld(Vector3 localPoint) const {
    const Placement& placed = InWorld();
    return placed.position + placed.rotation * (placed.scale * localPoint);
}

Vector3 Node::ToLocal(Vector3 worldPoint) const {
    const Placement& placed = InWorld();
    Vector3 point = glm::conjugate(placed.rotation) * (worldPoint - placed.position);
    // An axis scaled to zero has no inverse, so it gives 0 instead of a division by zero.
    for (int axis = 0; axis < 3; ++axis) point[axis] = placed.scale[axis] != 0 ? point[axis] / placed.scale[axis] : 0;
    return point;
}

void Node::UpdateWorld() const {
    world = local;
    if (parent) {
        // ToWorld comes first because it refreshes the parent's cache, which the next two lines
        // read directly. A local x of 3 under an unrotated parent at 10 with scale 2 lands at 16.
        world.position = parent->ToWorld(local.position);
        world.rotation = parent->world.rotation * local.rotation;
        world.scale = parent->world.scale * local.scale;
    }
    worldIsStale = false;
}

void Node::Moved() {
    worldIsStale = true;
    for (const auto& component : components) {
        if (component->state.running) component->OnMoved();
    }
    for (const auto& child : children) child->Moved();
}

}  // namespace Engine
