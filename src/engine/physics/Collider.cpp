/*
 * Turns the colliders' fields and their nodes' transforms into world space shapes, and tells the
 * physics world when a shape goes out of date. Enabling adds the body and disabling removes it,
 * while a move or a changed field only queues it. The shape itself is worked out when the world
 * refreshes, so several changes in a row cost one rebuild.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/core/Shared.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Registration.h"

namespace Engine {

ENGINE_COMPONENT(BoxCollider);
ENGINE_COMPONENT(SphereCollider);
ENGINE_COMPONENT(CapsuleCollider);
ENGINE_COMPONENT(ConvexCollider);

void Collider::Describe(Fields<Collider>& fields) {
    fields.Add("isTrigger", &Collider::isTrigger).Add("center", &Collider::center);
}

Collider::Collider() : body(std::make_unique<Body>(*this)) {}

Collider::~Collider() {
    // The world keeps plain pointers to the body, which dies with this collider, so it must be
    // taken out first.
    if (body->inWorld) Shared<PhysicsWorld>().Remove(*body);
}

Vector3 Collider::ClosestPoint(Vector3 point) const {
    const ConvexShape shape = WorldShape();
    if (!shape.IsUsable() || !IsWithinWorld(point)) return point;
    // A sphere of radius 0 stands for the point. The gap's own point then lies on the collider's
    // surface, and a distance of 0 or less means that `point` is inside or touching.
    const Gap gap = GapBetween(ConvexShape::Sphere(point, 0), shape);
    return gap.distance > 0 ? gap.point : point;
}

void Collider::OnEnabled() {
    Shared<PhysicsWorld>().Add(*body);
}

void Collider::OnDisabled() {
    Shared<PhysicsWorld>().Remove(*body);
}

void Collider::OnMoved() {
    // `MarkStale` queues without looking for duplicates, so this test keeps a body from being
    // queued twice.
    if (body->inWorld && !body->stale) Shared<PhysicsWorld>().MarkStale(*body);
}

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields.Inherit<Collider>().Add("size", &BoxCollider::size);
}

ConvexShape BoxCollider::WorldShape() const {
    return ConvexShape::Box(WorldCenter(), size * GetNode()->WorldScale() / 2.0f, GetNode()->Rotation());
}

void SphereCollider::Describe(Fields<SphereCollider>& fields) {
    fields.Inherit<Collider>().Add("radius", &SphereCollider::radius);
}

ConvexShape SphereCollider::WorldShape() const {
    const Vector3 scale = glm::abs(GetNode()->WorldScale());
    return ConvexShape::Sphere(WorldCenter(), radius * std::max({scale.x, scale.y, scale.z}));
}

void CapsuleCollider::Describe(Fields<CapsuleCollider>& fields) {
    fields.Inherit<Collider>().Add("radius", &CapsuleCollider::radius).Add("height", &CapsuleCollider::height);
    fields.Add("axis", &CapsuleCollider::axis);
}

ConvexShape CapsuleCollider::WorldShape() const {
    return TurnedShape(GetNode()->Rotation());
}

ConvexShape CapsuleCollider::TurnedShape(Quaternion rotation) const {
    const int along = std::clamp(static_cast<int>(axis), 0, 2);
    const Vector3 scale = glm::abs(GetNode()->WorldScale());
    // The thicker of the two cross axes sets the radius. With radius 0.5, height 2, axis Y and
    // scale (2, 3, 1), the radius is 1 and the half segment 2 * 3 / 2 - 1 = 2, six units from cap
    // to cap. A height below twice the radius leaves a sphere.
    const float worldRadius = std::abs(radius) * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    Vector3 halfSegment(0);
    halfSegment[along] = std::max(std::abs(height) * scale[along] / 2 - worldRadius, 0.0f);
    return ConvexShape::Capsule(WorldCenter(), rotation * halfSegment, worldRadius);
}

void ConvexCollider::Describe(Fields<ConvexCollider>& fields) {
    fields.Inherit<Collider>().Add("points", &ConvexCollider::points);
}

ConvexShape ConvexCollider::WorldShape() const {
    const Node& node = *GetNode();
    // The hull only refers to its points, so they live in this member and not in a local, which
    // would be gone on return.
    placedPoints.clear();
    for (const Vector3& point : points) placedPoints.push_back(node.Rotation() * (point * node.WorldScale()));
    return ConvexShape::Hull(WorldCenter(), placedPoints);
}

}  // namespace Engine
