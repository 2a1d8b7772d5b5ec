/// A volume on a node, which it follows: solid, so that queries find it and characters slide along it, or a trigger,
/// which only reports contacts. docs/physics.md has the rules.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

struct Body;
struct ConvexShape;

class Collider : public Component {
public:
    static void Describe(Fields<Collider>& fields);
    Collider();
    ~Collider() override;

    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool value) { Change(isTrigger, value); }
    /// Like every size of a collider, in the node's own space.
    Vector3 Center() const { return center; }

    /// The point of the volume that is closest to `point`, which is `point` itself inside. Also while disabled.
    Vector3 ClosestPoint(Vector3 point) const;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnMoved() override;

protected:
    virtual ConvexShape WorldShape() const = 0;
    Vector3 WorldCenter() const { return GetNode()->ToWorld(center); }
    Body& OwnBody() const { return *body; }

    template <class T>
    void Change(T& field, T value) {
        field = std::move(value);
        OnMoved();
    }

private:
    friend class PhysicsWorld;

    bool isTrigger = false;
    Vector3 center{0};
    std::unique_ptr<Body> body;
};

class BoxCollider : public Collider {
public:
    static void Describe(Fields<BoxCollider>& fields);

    Vector3 Size() const { return size; }
    void SetSize(Vector3 value) { Change(size, value); }

private:
    ConvexShape WorldShape() const override;

    Vector3 size{1};
};

/// Scaled by the node's largest axis.
class SphereCollider : public Collider {
public:
    static void Describe(Fields<SphereCollider>& fields);

    float Radius() const { return radius; }
    void SetRadius(float value) { Change(radius, value); }

private:
    ConvexShape WorldShape() const override;

    float radius = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    enum class EAxis { X, Y, Z };

    static void Describe(Fields<CapsuleCollider>& fields);

    float Radius() const { return radius; }
    void SetRadius(float value) { Change(radius, value); }
    /// With both caps.
    float Height() const { return height; }
    void SetHeight(float value) { Change(height, value); }

protected:
    ConvexShape WorldShape() const override;
    ConvexShape TurnedShape(Quaternion rotation) const;

private:
    float radius = 0.5f;
    float height = 2;
    EAxis axis = EAxis::Y;
};

/// The convex hull of some points.
class ConvexCollider : public Collider {
public:
    static void Describe(Fields<ConvexCollider>& fields);

    void SetPoints(std::vector<Vector3> value) { Change(points, std::move(value)); }

private:
    ConvexShape WorldShape() const override;

    std::vector<Vector3> points;
    /// The points turned and scaled, which the shape refers to.
    mutable std::vector<Vector3> placedPoints;
};

}  // namespace Engine
