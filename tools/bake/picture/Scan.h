// Finds the samples that a triangle covers.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/glm.hpp>

namespace Bake {

/// Calls `visit(x, y, z)` for each cell of the rows from `top` up to `bottom` whose middle lies in the triangle, with
/// the corners' third number interpolated.
template <class Visitor>
void Scan(std::array<glm::vec3, 3> corners, int width, int top, int bottom, Visitor visit) {
    std::ranges::sort(corners, {}, [](const glm::vec3& corner) { return corner.y; });
    const auto [a, b, c] = corners;
    const auto firstCell = [](float edge, int least, int most) {
        return static_cast<int>(
            std::ceil(std::clamp(edge - 0.5f, static_cast<float>(least), static_cast<float>(most))));
    };
    const int lastRow = firstCell(c.y, top, bottom);
    for (int y = firstCell(a.y, top, bottom); y < lastRow; ++y) {
        const float level = static_cast<float>(y) + 0.5f;
        const auto crossing = [level](glm::vec3 from, glm::vec3 to) {
            return from + (to - from) * ((level - from.y) / (to.y - from.y));
        };
        glm::vec3 left = crossing(a, c);
        glm::vec3 right = level < b.y ? crossing(a, b) : crossing(b, c);
        if (left.x > right.x) std::swap(left, right);
        if (!(left.x < right.x)) continue;

        const float slope = (right.z - left.z) / (right.x - left.x);
        const int end = firstCell(right.x, 0, width);
        for (int x = firstCell(left.x, 0, width); x < end; ++x) {
            visit(x, y, left.z + slope * (static_cast<float>(x) + 0.5f - left.x));
        }
    }
}

}  // namespace Bake
