/// Boxes, and the part of space that a camera sees.
#pragma once

#include <array>
#include <limits>

#include "engine/core/Math.h"

namespace Engine {

/// An upright box, empty until it is given a point.
struct Bounds {
    Vector3 min{std::numeric_limits<float>::max()};
    Vector3 max{std::numeric_limits<float>::lowest()};

    static Bounds Around(Vector3 centre, float radius) { return {centre - radius, centre + radius}; }

    bool IsEmpty() const { return min.x > max.x; }
    Vector3 Centre() const { return (min + max) * 0.5f; }
    Vector3 Size() const { return max - min; }
    void Include(Vector3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    Bounds Transformed(const Matrix4& matrix) const;
};

class Frustum {
public:
    explicit Frustum(const Matrix4& viewProjection);

    /// May also be true of a box just outside a corner.
    bool Touches(const Bounds& bounds) const;

private:
    std::array<Vector4, 6> planes;
};

}  // namespace Engine
