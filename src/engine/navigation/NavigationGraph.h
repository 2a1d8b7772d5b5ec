/// The ground as a grid of square cells: which can be walked on, and which of those are connected.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// What the graph knows of one cell. A copy: it does not follow a later scan.
struct GraphNode {
    int index = 0;
    /// The cell's centre, on the ground.
    Vector3 position{0};
    bool walkable = false;
    /// Nodes with the same number can reach each other. Unwalkable ones have 0.
    uint32_t area = 0;
};

class NavigationGraph {
public:
    /// The steps to a cell's neighbours in x and z; the first four are straight.
    static constexpr std::array<std::array<int, 2>, 8> kSteps{
        {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};

    NavigationGraph() = default;
    /// `width` cells along x and `depth` along z, none walkable. Sizes that make no sense give an empty graph.
    NavigationGraph(const Vector3& center, int width, int depth, float nodeSize);

    int Width() const { return width; }
    int NodeCount() const { return width * depth; }
    GraphNode NodeAt(int index) const;
    std::vector<GraphNode> NodesInArea(uint32_t area) const;

    /// The node under a position, walkable or not; off the grid, the closest one of its edge.
    std::optional<GraphNode> Nearest(const Vector3& position) const;
    /// The walkable node closest on the ground plane, no farther than `maxDistance`.
    std::optional<GraphNode> NearestWalkable(const Vector3& position,
                                             float maxDistance = std::numeric_limits<float>::infinity()) const;
    /// Whether the straight line between two nodes touches walkable cells only.
    bool IsLineWalkable(int from, int to) const;
    /// Bit n is set when step n of `kSteps` can be taken from the node. A diagonal never cuts a corner.
    uint8_t Links(int index) const { return cells[index].links; }

    // Building: mark the cells, then connect them.
    int Column(float x) const { return Slot(x - firstCenter.x, width); }
    int Row(float z) const { return Slot(z - firstCenter.z, depth); }
    Vector3 Position(int column, int row) const;
    /// Makes a cell walkable at this height, unless it has higher ground already.
    void AddGround(int column, int row, float height);
    void Block(int column, int row) { cells[row * width + column].walkable = false; }
    void Connect();

private:
    struct Cell {
        float height = 0;
        uint32_t area = 0;
        uint8_t links = 0;
        bool walkable = false;
    };

    int Slot(float offset, int count) const;
    bool IsWalkable(int column, int row) const;
    uint8_t FindLinks(int column, int row) const;
    void NumberAreas();

    Vector3 firstCenter{0};
    int width = 0;
    int depth = 0;
    float nodeSize = 1;
    std::vector<Cell> cells;
};

}  // namespace Engine
