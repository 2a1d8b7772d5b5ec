/// The geometry under the colliders: convex shapes in world space, how far apart two of them are, and where a moving
/// one first meets another.
#pragma once

#include <optional>
#include <span>

#include "engine/core/Math.h"

namespace Engine {

/// A box along the world's axes.
struct Extent {
    Vector3 min{0};
    Vector3 max{0};

    Extent Grown(float margin) const { return {min - margin, max + margin}; }
    Extent Swept(const Vector3& travel) const { return {glm::min(min, min + travel), glm::max(max, max + travel)}; }
    bool Touches(const Extent& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.z <= other.max.z && other.min.z <= max.z &&
               min.y <= other.max.y && other.min.y <= max.y;
    }
};

/// A convex core with `radius` around it. Spheres, capsules, rays and points all have a segment as their core.
struct ConvexShape {
    enum class ECore { Segment, Box, Hull };

    static ConvexShape Sphere(const Vector3& center, float radius);
    static ConvexShape Capsule(const Vector3& center, const Vector3& halfSegment, float radius);
    static ConvexShape Box(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation);
    /// `points` are relative to the centre, and must outlive the shape.
    static ConvexShape Hull(const Vector3& center, std::span<const Vector3> points);

    /// The core's farthest point in a direction, relative to the centre.
    Vector3 Support(const Vector3& direction) const;
    Extent Bounds() const;
    /// False when a number is missing or absurdly large, or a hull has no points. Such a shape touches nothing.
    bool IsUsable() const;

    ECore core = ECore::Segment;
    Vector3 center{0};
    /// Half the segment, or the box's half extents along `axes`.
    Vector3 half{0};
    float radius = 0;
    glm::mat3 axes{1};
    std::span<const Vector3> points;
};

/// The narrowest place between a shape and an obstacle.
struct Gap {
    /// Negative when they overlap.
    float distance = 0;
    /// The unit direction that takes the shape away from the obstacle.
    Vector3 normal{0, 1, 0};
    /// On the obstacle's surface.
    Vector3 point{0};
};

/// Where a moving shape first comes within reach of an obstacle.
struct Impact {
    /// Of the travel, 0 to 1.
    float fraction = 0;
    Gap gap;
};

Gap GapBetween(const ConvexShape& shape, const ConvexShape& obstacle);

/// Cheaper than `GapBetween` for boxes and hulls, as it never measures how deep they overlap.
bool Touch(const ConvexShape& a, const ConvexShape& b);

/// Moves `shape` by `travel` until it is `margin` from the obstacle. A shape that starts that close is stopped at once
/// when it heads inward, and is free to leave.
std::optional<Impact> Sweep(ConvexShape shape, const Vector3& travel, const ConvexShape& obstacle, float margin = 0);

/// Whether a coordinate or length is a number, and small enough for floats to resolve a contact there.
bool IsWithinWorld(const Vector3& value);

}  // namespace Engine
