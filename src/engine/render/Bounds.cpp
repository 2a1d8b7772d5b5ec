/*
 * Carries boxes into another space and tests them against the six planes of a view, working from a
 * box's extremes instead of its eight corners.
 */
#include "engine/render/Bounds.h"

namespace Engine {

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    if (IsEmpty()) return *this;
    const Vector3 centre = matrix * Vector4(Centre(), 1);
    const Vector3 half = Size() * 0.5f;
    // Absolute values keep the box upright around the turned one: a unit cube turned 45 degrees
    // about y reaches 0.71 along x, not 0.5.
    const Vector3 reach = glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
    return {centre - reach, centre + reach};
}

Frustum::Frustum(const Matrix4& viewProjection) {
    const Matrix4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        // Clip space holds x between -w and w, so both w + x and w - x are at least 0 inside.
        planes[2 * axis] = rows[3] + rows[axis];
        planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& bounds) const {
    if (bounds.IsEmpty()) return false;
    for (const Vector4& plane : planes) {
        // Takes the corner furthest along the plane's normal; if even that is outside, the whole
        // box is.
        const float furthestIn = plane.x * (plane.x > 0 ? bounds.max.x : bounds.min.x) +
                                 plane.y * (plane.y > 0 ? bounds.max.y : bounds.min.y) +
                                 plane.z * (plane.z > 0 ? bounds.max.z : bounds.min.z) + plane.w;
        if (furthestIn < 0) return false;
    }
    return true;
}

}  // namespace Engine
