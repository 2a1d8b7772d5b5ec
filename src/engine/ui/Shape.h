/// Triangles built from the contours of a rounded rectangle. Edges are smoothed by a rim that fades out, so that
/// shapes need no shader or texture of their own and batch with everything else.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/ui/Geometry.h"

namespace Engine {

struct PaintContext;

class Shape {
public:
    struct Point {
        Vector2 position;
        Vector2 uv;
        Color color;
    };

    /// Radii run clockwise from the top left. `detail` is the largest radius that will be drawn, in pixels.
    Shape(const Area& area, Vector4 radii, float detail);

    /// Adds the contour that lies `offset` outside the edge; joined to the one before it, if there is one.
    void AddContour(float offset, Color color);
    /// Covers the inside of the latest contour.
    void FillContour();
    /// `uv.min` lands on the top left corner.
    void AddQuad(const Area& quad, const Area& uv);

    /// Keeps only what lies on the side of the line through `point` to which `normal` points.
    void Cut(Vector2 point, Vector2 normal);
    void Append(const Shape& other);
    void Submit(const PaintContext& context, const Texture* texture) const;

    std::vector<Point> points;

private:
    std::uint32_t ContourLength() const { return 4 * (segments + 1); }
    std::uint32_t NextIndex() const { return static_cast<std::uint32_t>(points.size()); }
    void AddFan(std::uint32_t first, std::uint32_t count);

    Area area;
    Vector4 radii;
    /// In each corner; 0 for square ones.
    std::uint32_t segments;
    std::vector<std::uint32_t> indices;
};

}  // namespace Engine
