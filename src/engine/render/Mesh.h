/// Triangles that are drawn together. A triangle faces the side from which its corners run clockwise.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Bounds.h"
#include "engine/render/DrawList.h"

namespace Engine {

struct MeshVertex {
    Vector3 position{0};
    Vector3 normal{0};
    PackedColor color{255, 255, 255, 255};
    /// Emitted light; alpha is 255 where the surface ignores the lights.
    PackedColor glow{};
    Vector2 uv{0};
};

/// The joints that move one vertex, heaviest first.
struct JointWeights {
    std::array<std::uint16_t, 4> joints{};
    std::array<float, 4> weights{1, 0, 0, 0};
};

/// Always owned by a `shared_ptr`.
class Mesh : public std::enable_shared_from_this<Mesh> {
public:
    /// A run of indices that lie close together, and are culled as one.
    struct Cell {
        std::uint32_t first = 0;
        std::uint32_t count = 0;
        Bounds bounds;
    };

    /// Replaces everything with a white shape. Normals are computed, and a texture spans its two longest sides.
    /// Throws for an index that names no position.
    void SetShape(const std::vector<Vector3>& positions, std::vector<std::uint32_t> triangles);
    /// `weights` is empty, or has an entry for each vertex.
    void Set(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> triangles,
             std::vector<JointWeights> weights = {});

    const std::vector<MeshVertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Triangles() const { return triangles; }
    const std::vector<JointWeights>& Weights() const { return weights; }
    const Bounds& GetBounds() const { return bounds; }
    /// The first call sorts a large mesh's triangles by place.
    const std::vector<Cell>& Cells();
    /// Rises with each change.
    int Revision() const { return revision; }

private:
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> triangles;
    std::vector<JointWeights> weights;
    std::vector<Cell> cells;
    Bounds bounds;
    int revision = 0;
};

/// Gives each vertex the mean normal of the triangles that share it.
void ComputeNormals(std::vector<MeshVertex>& vertices, const std::vector<std::uint32_t>& triangles);

}  // namespace Engine
