// The built-in models.
#include <cmath>
#include <map>

#include "engine/core/Shared.h"
#include "engine/render/Model.h"

namespace Engine {
namespace {

constexpr std::uint32_t kRoundSides = 24;

struct ShapeCache {
    std::map<EShape, std::shared_ptr<Model>> models;
};

struct Geometry {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> triangles;
};

/// Spins an outline of (radius, height) points, listed from the top, about Y. The texture goes once round.
Geometry Lathe(const std::vector<Vector2>& outline, std::uint32_t sides, float firstDegrees = 0) {
    Geometry shape;
    const auto rows = static_cast<std::uint32_t>(outline.size());
    for (std::uint32_t row = 0; row < rows; ++row) {
        // The direction of the outline here, taken between the points on either side, or from one
        // side at the ends. Turned a quarter it gives the normal: straight down, (0, -1), gives
        // one pointing outward.
        const Vector2 slope = Normalized(outline[std::min(row + 1, rows - 1)] - outline[row == 0 ? 0 : row - 1]);
        // One vertex more than there are sides: the last lies where the first does, but needs the
        // other end of the texture. The outline needs two points or more, as rows - 1 is divided
        // by.
        for (std::uint32_t side = 0; side <= sides; ++side) {
            const float around = static_cast<float>(side) / static_cast<float>(sides);
            const Vector3 outward = AngleAxis(firstDegrees + 360 * around, kUp) * kForward;
            shape.vertices.push_back({.position = outward * outline[row].x + kUp * outline[row].y,
                                      .normal = outward * -slope.y + kUp * slope.x,
                                      .uv = {1 - around, static_cast<float>(row) / static_cast<float>(rows - 1)}});
            if (row == 0 || side == 0) continue;
            const std::uint32_t here = row * (sides + 1) + side;
            const std::uint32_t above = here - sides - 1;
            // Each cell between two rows is split into two triangles. Where a row has shrunk to a
            // point on the axis, the triangle with an edge along that row would have no area, so
            // it is left out.
            if (outline[row].x > 1e-4f) shape.triangles.insert(shape.triangles.end(), {above - 1, here - 1, here});
            if (outline[row - 1].x > 1e-4f) shape.triangles.insert(shape.triangles.end(), {above - 1, here, above});
        }
    }
    return shape;
}

/// Part of a sphere's outline, from its top.
std::vector<Vector2> Arc(float degrees, int steps) {
    std::vector<Vector2> outline;
    for (int step = 0; step <= steps; ++step) {
        // Half a circle in 10 steps gives 11 points 18 degrees apart; the middle one, at 90
        // degrees, is (0.5, 0).
        const float angle = glm::radians(degrees) * static_cast<float>(step) / static_cast<float>(steps);
        outline.emplace_back(0.5f * std::sin(angle), 0.5f * std::cos(angle));
    }
    return outline;
}

// Gives every triangle three vertices of its own, so that no normal is shared across an edge and
// faces look flat. The cube's 16 triangles thus take 48 vertices.
Geometry Faceted(const Geometry& smooth) {
    Geometry shape;
    for (const std::uint32_t corner : smooth.triangles) {
        shape.triangles.push_back(static_cast<std::uint32_t>(shape.vertices.size()));
        shape.vertices.push_back(smooth.vertices[corner]);
    }
    ComputeNormals(shape.vertices, shape.triangles);
    return shape;
}

/// A flat shape facing up, with the texture laid over it.
Geometry Level(float radius, std::uint32_t sides, float firstDegrees) {
    Geometry shape = Lathe({{0, 0}, {radius, 0}}, sides, firstDegrees);
    // Fits shapes that reach from -0.5 to 0.5, whose edges then land on 0 and 1.
    for (MeshVertex& vertex : shape.vertices) vertex.uv = {0.5f + vertex.position.x, 0.5f - vertex.position.z};
    return shape;
}

// Normals go through the same matrix as positions, which holds for a rotation. Rock's matrix also
// skews, but Faceted computes its normals anew afterwards.
Geometry Moved(Geometry shape, const glm::mat3& matrix) {
    for (MeshVertex& vertex : shape.vertices) {
        vertex.position = matrix * vertex.position;
        vertex.normal = matrix * vertex.normal;
    }
    return shape;
}

Geometry Build(EShape shape) {
    // Half the diagonal of a unit square. Four sides begun at 45 degrees put the corners at 0.5
    // either way.
    const float corner = std::sqrt(0.5f);
    switch (shape) {
        case EShape::None: break;
        case EShape::Quad: return Moved(Level(corner, 4, 45), glm::mat3_cast(AngleAxis(-90, kRight)));
        case EShape::Plane: return Level(corner, 4, 45);
        case EShape::Disc: return Level(0.5f, 2 * kRoundSides, 0);
        case EShape::Ring: return Lathe({{0.38f, 0}, {0.5f, 0}}, 2 * kRoundSides);
        case EShape::Cube: return Faceted(Lathe({{0, 0.5f}, {corner, 0.5f}, {corner, -0.5f}, {0, -0.5f}}, 4, 45));
        case EShape::Sphere: return Lathe(Arc(180, 10), 16);
        case EShape::Tube: return Lathe({{0.5f, 1}, {0.5f, 0}}, kRoundSides);
        case EShape::Funnel: return Lathe({{0.5f, 1}, {0.3f, 0.66f}, {0.16f, 0.33f}, {0.08f, 0}}, 16);
        case EShape::Spike: return Faceted(Lathe({{0, 1}, {0.4f, 0.4f}, {0.5f, 0}, {0, 0}}, 5));
        case EShape::Crystal: return Faceted(Lathe({{0, 0.5f}, {0.3f, 0.1f}, {0, -0.5f}}, 5));
        case EShape::Rock:
            return Faceted(Moved(Lathe({{0, 0.42f}, {0.38f, 0.28f}, {0.5f, -0.18f}, {0, -0.42f}}, 5),
                                 {{1, 0.18f, 0}, {0.15f, 1, 0.1f}, {0, -0.1f, 0.85f}}));
    }
    return {};
}

}  // namespace

std::shared_ptr<Model> Model::OfShape(EShape shape) {
    if (shape == EShape::None) return nullptr;
    // A reference into the map, so the model built below stays there. Every caller gets the same
    // model, and a change to it shows wherever that shape is used.
    std::shared_ptr<Model>& model = Shared<ShapeCache>().models[shape];
    if (!model) {
        Geometry geometry = Build(shape);
        model = FromMesh(std::make_shared<Mesh>());
        model->parts[0].mesh->Set(std::move(geometry.vertices), std::move(geometry.triangles));
    }
    return model;
}

}  // namespace Engine
