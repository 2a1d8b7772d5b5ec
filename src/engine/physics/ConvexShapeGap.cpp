// Distances between shapes. Characters, shots, ground and walls make up nearly every test of a battle, so segments and
// boxes are solved in closed form, many times faster than the general solver that takes the other pairs.
#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/BulletMath.h"
#include "engine/physics/ConvexShape.h"

namespace Engine {
namespace {

constexpr float kTinySquared = 1e-12f;

/// The gap between two cores from their closest points.
Gap GapFromPoints(const Vector3& onShape, const Vector3& onObstacle) {
    const Vector3 offset = onShape - onObstacle;
    const float squared = glm::dot(offset, offset);
    if (squared < kTinySquared) return {0, Vector3(1, 0, 0), onObstacle};
    const float distance = std::sqrt(squared);
    return {distance, offset / distance, onObstacle};
}

/// How far along `half`, from -1 to 1, the point closest to `offset` lies.
float Project(const Vector3& offset, const Vector3& half) {
    const float squared = glm::dot(half, half);
    return squared < kTinySquared ? 0 : std::clamp(glm::dot(offset, half) / squared, -1.0f, 1.0f);
}

Gap SegmentToSegment(const ConvexShape& a, const ConvexShape& b) {
    const Vector3 offset = b.center - a.center;
    const Vector3 across = glm::cross(a.half, b.half);
    const float skew = glm::dot(across, across);
    const float onLine = skew < kTinySquared ? 0 : glm::dot(glm::cross(offset, b.half), across) / skew;
    const Vector3 onB = offset + b.half * Project(a.half * std::clamp(onLine, -1.0f, 1.0f) - offset, b.half);
    Gap gap = GapFromPoints(a.half * Project(onB, a.half), onB);
    gap.point += a.center;
    return gap;
}

/// The point of a segment that is closest to a box around the origin. The slope of the squared distance rises
/// linearly between the places where the segment crosses the planes of the faces, so its root can be bracketed exactly.
Vector3 ClosestToBox(const Vector3& center, const Vector3& half, const Vector3& box) {
    const auto slopeAt = [&](float t) {
        const Vector3 point = center + half * t;
        return glm::dot(point - glm::clamp(point, -box, box), half);
    };
    float low = -1, lowSlope = slopeAt(low);
    if (lowSlope >= 0) return center - half;
    float high = 1, highSlope = slopeAt(high);
    if (highSlope <= 0) return center + half;

    for (int axis = 0; axis < 3; ++axis) {
        if (half[axis] == 0) continue;
        for (const float plane : {-box[axis], box[axis]}) {
            const float t = (plane - center[axis]) / half[axis];
            if (t <= low || t >= high) continue;
            const float slope = slopeAt(t);
            (slope < 0 ? low : high) = t;
            (slope < 0 ? lowSlope : highSlope) = slope;
        }
    }
    return center + half * (low + (high - low) * lowSlope / (lowSlope - highSlope));
}

/// The nearest face through which a segment can leave a box around the origin.
Gap WayOutOfBox(const Vector3& center, const Vector3& half, const Vector3& box) {
    Gap best{-std::numeric_limits<float>::infinity()};
    for (int axis = 0; axis < 3; ++axis) {
        const float distance = std::abs(center[axis]) - std::abs(half[axis]) - box[axis];
        if (distance <= best.distance) continue;
        best = {distance, Vector3(0), glm::clamp(center, -box, box)};
        best.normal[axis] = center[axis] < 0 ? -1.0f : 1.0f;
        best.point[axis] = best.normal[axis] * box[axis];
    }
    return best;
}

Gap SegmentToBox(const ConvexShape& segment, const ConvexShape& box) {
    // Rounding leaves a segment that pierces the box this far outside it.
    constexpr float kPiercing = 2e-5f;
    const Vector3 center = (segment.center - box.center) * box.axes;
    const Vector3 half = segment.half * box.axes;
    const Vector3 closest = ClosestToBox(center, half, box.half);
    Gap gap = GapFromPoints(closest, glm::clamp(closest, -box.half, box.half));
    if (gap.distance < kPiercing) gap = WayOutOfBox(center, half, box.half);
    return {gap.distance, box.axes * gap.normal, box.center + box.axes * gap.point};
}

/// Presents a shape's core to Bullet.
class Core final : public btConvexInternalShape {
public:
    explicit Core(const ConvexShape& shape) : shape(shape), place(btMatrix3x3::getIdentity(), ToBullet(shape.center)) {
        m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
        m_collisionMargin = 0;
    }

    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override {
        return ToBullet(shape.Support(FromBullet(direction)));
    }
    void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* vertices,
                                                           int count) const override {
        for (int i = 0; i < count; ++i) vertices[i] = localGetSupportingVertexWithoutMargin(directions[i]);
    }
    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "Core"; }

    const ConvexShape& shape;
    const btTransform place;
};

/// Nothing when the cores meet.
std::optional<Gap> GapBetweenCores(const Core& a, const Core& b) {
    btGjkEpaSolver2::sResults found;
    if (!btGjkEpaSolver2::Distance(&a, a.place, &b, b.place, a.place.getOrigin() - b.place.getOrigin(), found)) {
        return std::nullopt;
    }
    if (found.distance * found.distance < kTinySquared) return std::nullopt;
    return Gap{static_cast<float>(found.distance), FromBullet(found.normal), FromBullet(found.witnesses[1])};
}

Gap AnyToAny(const ConvexShape& shape, const ConvexShape& obstacle) {
    const Core a(shape), b(obstacle);
    if (const auto gap = GapBetweenCores(a, b)) return *gap;

    btGjkEpaSolver2::sResults found;
    const bool solved = btGjkEpaSolver2::Penetration(&a, a.place, &b, b.place, btVector3(0, 1, 0), found, false);
    // Flat cores that just touch have no depth to find.
    if (!solved) return {0, Vector3(0, 1, 0), shape.center};
    return {static_cast<float>(found.distance), FromBullet(found.normal), FromBullet(found.witnesses[1])};
}

bool HasClosedForm(const ConvexShape& shape, const ConvexShape& obstacle) {
    return shape.core == ConvexShape::ECore::Segment && obstacle.core != ConvexShape::ECore::Hull;
}

}  // namespace

Gap GapBetween(const ConvexShape& shape, const ConvexShape& obstacle) {
    Gap gap = !HasClosedForm(shape, obstacle)            ? AnyToAny(shape, obstacle)
              : obstacle.core == ConvexShape::ECore::Box ? SegmentToBox(shape, obstacle)
                                                         : SegmentToSegment(shape, obstacle);
    gap.distance -= shape.radius + obstacle.radius;
    gap.point += gap.normal * obstacle.radius;
    return gap;
}

bool Touch(const ConvexShape& a, const ConvexShape& b) {
    if (HasClosedForm(a, b)) return GapBetween(a, b).distance <= 0;
    if (HasClosedForm(b, a)) return GapBetween(b, a).distance <= 0;
    const auto gap = GapBetweenCores(Core(a), Core(b));
    return !gap || gap->distance <= a.radius + b.radius;
}

}  // namespace Engine
