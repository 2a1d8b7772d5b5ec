/*
 * Builds convex shapes, finds their extremes and sweeps one towards another. A shape is a core
 * with a radius around it: `Support` answers for the core alone, while `Bounds` includes the
 * radius of a segment. Shapes are built without checks, so `IsUsable` has to be asked before
 * `Bounds`, which reads a hull's first point.
 */
#include "engine/physics/ConvexShape.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float kWorldLimit = 1e6f;
/// A sweep stops this short of its mark, where the contact still has a well defined normal.
constexpr float kSweepTolerance = 1e-3f;
/// Motion that closes in by less than this part of its length runs along the surface.
constexpr float kGrazingSlope = 1e-4f;
constexpr int kMaxSweepSteps = 32;

}  // namespace

// Comparisons with NaN are false, so a missing number fails here just as an infinite one does.
bool IsWithinWorld(const Vector3& value) {
    return std::abs(value.x) < kWorldLimit && std::abs(value.y) < kWorldLimit && std::abs(value.z) < kWorldLimit;
}

ConvexShape ConvexShape::Sphere(const Vector3& center, float radius) {
    return Capsule(center, Vector3(0), radius);
}

ConvexShape ConvexShape::Capsule(const Vector3& center, const Vector3& halfSegment, float radius) {
    ConvexShape shape;
    shape.center = center;
    shape.half = halfSegment;
    shape.radius = std::abs(radius);
    return shape;
}

ConvexShape ConvexShape::Box(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation) {
    ConvexShape shape;
    shape.core = ECore::Box;
    shape.center = center;
    shape.half = glm::abs(halfExtents);
    shape.axes = glm::mat3_cast(glm::normalize(rotation));
    return shape;
}

ConvexShape ConvexShape::Hull(const Vector3& center, std::span<const Vector3> points) {
    ConvexShape shape;
    shape.core = ECore::Hull;
    shape.center = center;
    shape.points = points;
    return shape;
}

Vector3 ConvexShape::Support(const Vector3& direction) const {
    if (core == ECore::Segment) return glm::dot(half, direction) < 0 ? -half : half;
    if (core == ECore::Hull) {
        return *std::ranges::max_element(points, {}, [&](const Vector3& point) { return glm::dot(point, direction); });
    }
    Vector3 corner(0);
    for (int i = 0; i < 3; ++i) corner += axes[i] * std::copysign(half[i], glm::dot(axes[i], direction));
    return corner;
}

Extent ConvexShape::Bounds() const {
    if (core == ECore::Hull) {
        Extent bounds{points.front(), points.front()};
        for (const Vector3& point : points) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
        return {center + bounds.min, center + bounds.max};
    }
    // Each axis adds its share of the half extents. A box with half extents (2, 1, 1), turned 45
    // degrees about z, reaches 0.707 * 2 + 0.707 * 1 = 2.12 along both x and y.
    const Vector3 reach = core == ECore::Segment
                              ? glm::abs(half) + radius
                              : glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
    return {center - reach, center + reach};
}

bool ConvexShape::IsUsable() const {
    // The radius test is negated so that NaN is refused too.
    if (!IsWithinWorld(center) || !IsWithinWorld(half) || !(radius < kWorldLimit)) return false;
    if (core == ECore::Box) return IsWithinWorld(axes[0] + axes[1] + axes[2]);
    return core == ECore::Segment || (!points.empty() && std::ranges::all_of(points, IsWithinWorld));
}

// The distance between convex shapes is a convex function of the travel, so Newton's steps never pass the contact,
// and a flat face takes a single one.
std::optional<Impact> Sweep(ConvexShape shape, const Vector3& travel, const ConvexShape& obstacle, float margin) {
    const Vector3 start = shape.center;
    const float leastApproach = kGrazingSlope * glm::length(travel);
    float fraction = 0;
    for (int step = 0; step < kMaxSweepSteps; ++step) {
        const Gap gap = GapBetween(shape, obstacle);
        const float approach = -glm::dot(travel, gap.normal);
        // Distance is convex along the travel, so a shape that is not closing in now never will.
        // This also ends a sweep without travel, and keeps the division below from meeting zero.
        if (approach <= leastApproach) return std::nullopt;

        const float room = gap.distance - margin;
        if (room <= kSweepTolerance) return Impact{fraction, gap};

        // Aims half a tolerance short of the margin, so that the next round falls within the
        // tolerance. With a travel of 10 straight at a flat face 4 away and no margin, the
        // fraction becomes 3.9995 / 10 = 0.39995. The gap left is 0.0005, and the second round
        // reports the impact.
        fraction += (room - kSweepTolerance / 2) / approach;
        if (fraction > 1) return std::nullopt;
        shape.center = start + travel * fraction;
    }
    return std::nullopt;
}

}  // namespace Engine
