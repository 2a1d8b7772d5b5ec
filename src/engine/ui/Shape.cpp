#include "engine/ui/Shape.h"

#include <cmath>

#include "engine/ui/Graphic.h"

namespace Engine {
namespace {

/// Keeps an arc within a fifth of a pixel of the true circle.
std::uint32_t SegmentsFor(float radiusInPixels) {
    return radiusInPixels < 0.5f ? 0 : Clamp(CeilToInt(1.2f * std::sqrt(radiusInPixels)), 2, 24);
}

float HalfOfShorterSide(const Area& area) {
    return std::min(area.Size().x, area.Size().y) / 2;
}

Shape::Point Between(const Shape::Point& from, const Shape::Point& to, float t) {
    return {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)};
}

}  // namespace

Shape::Shape(const Area& area, Vector4 radii, float detail)
    : area(area), radii(glm::min(radii, HalfOfShorterSide(area))), segments(SegmentsFor(detail)) {
    points.reserve(4 * ContourLength());
    indices.reserve(18 * ContourLength());
}

void Shape::AddContour(float offset, Color color) {
    constexpr Vector2 kCorners[] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    constexpr Vector2 kArcStarts[] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
    offset = std::max(offset, -HalfOfShorterSide(area));
    const Area outer = area.Grown(offset);
    const float step = kPi / 2 / static_cast<float>(std::max(segments, 1u));
    const Affine turn{{std::cos(step), -std::sin(step)}, {std::sin(step), std::cos(step)}};

    const std::uint32_t first = NextIndex();
    for (int corner = 0; corner < 4; ++corner) {
        const float radius = segments == 0 ? 0 : std::max(radii[corner] + offset, 0.0f);
        const Vector2 center = outer.Grown(-radius).At(kCorners[corner]);
        Vector2 spoke = kArcStarts[corner] * radius;
        for (std::uint32_t index = 0; index <= segments; ++index, spoke = turn.Turn(spoke)) {
            points.push_back({center + spoke, {}, color});
        }
    }
    if (first == 0) return;

    const std::uint32_t length = ContourLength();
    for (std::uint32_t index = 0; index < length; ++index) {
        const std::uint32_t here = first + index;
        const std::uint32_t next = first + (index + 1) % length;
        indices.insert(indices.end(), {here - length, next - length, next, here - length, next, here});
    }
}

void Shape::FillContour() {
    AddFan(NextIndex() - ContourLength(), ContourLength());
}

void Shape::AddQuad(const Area& quad, const Area& uv) {
    for (const Vector2& corner : {Vector2(0, 1), Vector2(1, 1), Vector2(1, 0), Vector2(0, 0)}) {
        points.push_back({quad.At(corner), uv.At({corner.x, 1 - corner.y}), kWhite});
    }
    AddFan(NextIndex() - 4, 4);
}

void Shape::AddFan(std::uint32_t first, std::uint32_t count) {
    for (std::uint32_t index = 2; index < count; ++index) {
        indices.insert(indices.end(), {first, first + index - 1, first + index});
    }
}

void Shape::Cut(Vector2 point, Vector2 normal) {
    const std::vector<Point> oldPoints = std::exchange(points, {});
    const std::vector<std::uint32_t> oldIndices = std::exchange(indices, {});
    for (std::size_t triangle = 0; triangle < oldIndices.size(); triangle += 3) {
        const std::uint32_t first = NextIndex();
        for (std::size_t side = 0; side < 3; ++side) {
            const Point& from = oldPoints[oldIndices[triangle + side]];
            const Point& to = oldPoints[oldIndices[triangle + (side + 1) % 3]];
            const float fromDepth = glm::dot(from.position - point, normal);
            const float toDepth = glm::dot(to.position - point, normal);
            if (fromDepth >= 0) points.push_back(from);
            if ((fromDepth >= 0) != (toDepth >= 0)) {
                points.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
            }
        }
        AddFan(first, NextIndex() - first);
    }
}

void Shape::Append(const Shape& other) {
    for (const std::uint32_t index : other.indices) indices.push_back(NextIndex() + index);
    points.insert(points.end(), other.points.begin(), other.points.end());
}

void Shape::Submit(const PaintContext& context, const Texture* texture) const {
    if (indices.empty()) return;
    std::vector<DrawVertex> vertices;
    vertices.reserve(points.size());
    for (const Point& point : points) {
        vertices.push_back({Vector3(context.transform(point.position), 0), point.uv, Pack(point.color * context.tint)});
    }
    context.list.Add(texture, vertices, indices);
}

}  // namespace Engine
