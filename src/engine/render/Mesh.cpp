/*
 * Holds a mesh's vertices and indices, fills in normals and texture coordinates for bare shapes,
 * and splits large meshes into cells for culling. New geometry passes through one checked setter,
 * which also drops the old cells. They are built again when next asked for, and for a large mesh
 * that reorders the indices themselves, so ask for the cells before reading or copying the
 * triangles that they point into.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <span>
#include <stdexcept>

namespace Engine {
namespace {

/// A mesh with fewer triangles is culled whole, which lets its copies be drawn together.
constexpr std::size_t kLargeMesh = 2000;
// The most that a cell holds. Halving stops at or below it, so 2000 triangles become 16 cells of
// 125.
constexpr std::size_t kTrianglesInCell = 160;

struct PlacedTriangle {
    Vector3 centre;
    std::array<std::uint32_t, 3> corners;
};

// A tie goes to the earlier axis. Given negated sizes, it finds the thinnest.
int LongestAxis(Vector3 size) {
    return size.x >= size.y && size.x >= size.z ? 0 : (size.y >= size.z ? 1 : 2);
}

/// Halves the triangles across their longest extent until the groups are small; notes where each group ends.
void SortByPlace(std::span<PlacedTriangle> triangles, std::size_t offset, std::vector<std::size_t>& ends) {
    // Ends count triangles from the start of the whole mesh, hence the offset handed down with
    // each half.
    if (triangles.size() <= kTrianglesInCell) return ends.push_back(offset + triangles.size());
    Bounds extent;
    for (const PlacedTriangle& triangle : triangles) extent.Include(triangle.centre);
    const int axis = LongestAxis(extent.Size());
    const std::size_t half = triangles.size() / 2;
    // Only the split matters, not the order within each half, so a full sort would be wasted work.
    std::ranges::nth_element(triangles, triangles.begin() + static_cast<std::ptrdiff_t>(half), {},
                             [axis](const PlacedTriangle& triangle) { return triangle.centre[axis]; });
    SortByPlace(triangles.first(half), offset, ends);
    SortByPlace(triangles.subspan(half), offset + half, ends);
}

void SpanTexture(std::vector<MeshVertex>& vertices, const Bounds& bounds) {
    // A flat mesh has no size along one axis; the floor keeps the division below finite.
    const Vector3 size = glm::max(bounds.Size(), 1e-6f);
    const int thinnest = LongestAxis(-size);
    // The two axes left over: a plate lying flat, thinnest in y, takes u from x and v from z; a
    // wall thinnest in x takes u from z and v from y.
    const int across = thinnest == 0 ? 2 : 0;
    const int along = thinnest == 1 ? 2 : 1;
    for (MeshVertex& vertex : vertices) {
        const Vector3 place = (vertex.position - bounds.min) / size;
        vertex.uv = {place[across], 1 - place[along]};
    }
}

}  // namespace

void ComputeNormals(std::vector<MeshVertex>& vertices, const std::vector<std::uint32_t>& triangles) {
    for (MeshVertex& vertex : vertices) vertex.normal = kZero;
    for (std::size_t corner = 0; corner + 2 < triangles.size(); corner += 3) {
        MeshVertex& a = vertices[triangles[corner]];
        MeshVertex& b = vertices[triangles[corner + 1]];
        MeshVertex& c = vertices[triangles[corner + 2]];
        // Each face adds a normal of unit length, so a large triangle weighs no more than a small
        // one.
        const Vector3 normal =
            Normalized(glm::cross(Normalized(b.position - a.position), Normalized(c.position - a.position)));
        for (MeshVertex* vertex : {&a, &b, &c}) vertex->normal += normal;
    }
    for (MeshVertex& vertex : vertices) vertex.normal = Normalized(vertex.normal);
}

void Mesh::SetShape(const std::vector<Vector3>& positions, std::vector<std::uint32_t> newTriangles) {
    std::vector<MeshVertex> shape;
    for (const Vector3& position : positions) shape.push_back({.position = position});
    // Comes first, because it checks the indices that the normals are computed through, and finds
    // the bounds that the texture is spread over.
    Set(std::move(shape), std::move(newTriangles));
    ComputeNormals(vertices, triangles);
    if (!vertices.empty()) SpanTexture(vertices, bounds);
}

void Mesh::Set(std::vector<MeshVertex> newVertices, std::vector<std::uint32_t> newTriangles,
               std::vector<JointWeights> newWeights) {
    // Checked before any member changes, so a mesh that throws here keeps its old shape.
    if (std::ranges::any_of(newTriangles, [&](std::uint32_t index) { return index >= newVertices.size(); })) {
        throw std::out_of_range("A triangle names a vertex that the mesh does not have");
    }
    vertices = std::move(newVertices);
    triangles = std::move(newTriangles);
    // Drops an unfinished triangle at the end: 8 indices become 6.
    triangles.resize(triangles.size() / 3 * 3);
    weights = std::move(newWeights);
    cells.clear();
    bounds = {};
    for (const MeshVertex& vertex : vertices) bounds.Include(vertex.position);
    ++revision;
}

const std::vector<Mesh::Cell>& Mesh::Cells() {
    if (!cells.empty()) return cells;
    // Even an empty mesh gets one cell, of no indices, so an empty list can only mean that the
    // cells are not built yet.
    if (triangles.size() / 3 < kLargeMesh) return cells = {{0, static_cast<std::uint32_t>(triangles.size()), bounds}};

    std::vector<PlacedTriangle> placed(triangles.size() / 3);
    for (std::size_t index = 0; index < placed.size(); ++index) {
        std::copy_n(&triangles[3 * index], 3, placed[index].corners.begin());
        placed[index].centre = kZero;
        // The sum of the corners, not their mean: all are three times too large alike, which
        // changes neither the longest axis nor the order.
        for (const std::uint32_t corner : placed[index].corners) placed[index].centre += vertices[corner].position;
    }
    std::vector<std::size_t> ends;
    SortByPlace(placed, 0, ends);

    triangles.clear();
    for (const std::size_t end : ends) {
        Cell& cell = cells.emplace_back(Cell{.first = static_cast<std::uint32_t>(triangles.size())});
        // The indices written so far also tell which triangle is next: after 480 of them it is
        // number 160.
        while (triangles.size() < 3 * end) {
            for (const std::uint32_t corner : placed[triangles.size() / 3].corners) {
                triangles.push_back(corner);
                cell.bounds.Include(vertices[corner].position);
            }
        }
        cell.count = static_cast<std::uint32_t>(triangles.size()) - cell.first;
    }
    // The indices have moved, so a copy taken before no longer fits the cells' ranges.
    ++revision;
    return cells;
}

}  // namespace Engine
