/*
 * Holds the ground cells in one array, row after row, and answers questions of position, distance
 * and sight on it. A builder marks cells with `AddGround` and `Block`, then calls `Connect`, which
 * derives links from walkability and areas from links; until then both are out of date. World
 * positions are clamped onto the grid, but the columns, rows and indices that callers pass in are
 * used unchecked and must lie within it.
 */
#include "engine/navigation/NavigationGraph.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/ConvexShape.h"

namespace Engine {
namespace {

constexpr int kMaxCellsPerSide = 2048;

}  // namespace

NavigationGraph::NavigationGraph(const Vector3& center, int width, int depth, float nodeSize) {
    // The limit keeps the count within 2048 x 2048 = 4,194,304 cells, well inside an `int`. On
    // refusal the members keep their defaults, so `NodeCount()` is 0 and lookups by position find
    // nothing.
    const bool sized = std::min(width, depth) > 0 && std::max(width, depth) <= kMaxCellsPerSide && nodeSize > 0;
    // The first cell's centre is half of `width - 1` cells from the middle: 4 cells of 0.5 have
    // centres from -0.75 to 0.75.
    const Vector3 corner = center - Vector3(width - 1.0f, 0, depth - 1.0f) * (nodeSize / 2);
    if (!sized || !IsWithinWorld(corner)) return;

    firstCenter = corner;
    this->width = width;
    this->depth = depth;
    this->nodeSize = nodeSize;
    cells.assign(NodeCount(), Cell{.height = center.y});
}

// Rounds to the nearest cell centre: with cells of 0.5, an offset of 0.7 gives 1.9 and so 1, while
// 0.8 gives 2.1 and so 2. Clamping before the cast keeps far positions from overflowing the `int`.
// `count` must be at least 1, or the clamp's bounds are reversed.
int NavigationGraph::Slot(float offset, int count) const {
    return static_cast<int>(std::clamp(offset / nodeSize + 0.5f, 0.0f, count - 1.0f));
}

Vector3 NavigationGraph::Position(int column, int row) const {
    return {firstCenter.x + column * nodeSize, cells[row * width + column].height, firstCenter.z + row * nodeSize};
}

GraphNode NavigationGraph::NodeAt(int index) const {
    return {index, Position(index % width, index / width), cells[index].walkable, cells[index].area};
}

std::vector<GraphNode> NavigationGraph::NodesInArea(uint32_t area) const {
    std::vector<GraphNode> nodes;
    for (int index = 0; index < NodeCount(); ++index) {
        if (cells[index].area == area) nodes.push_back(NodeAt(index));
    }
    return nodes;
}

bool NavigationGraph::IsWalkable(int column, int row) const {
    return column >= 0 && column < width && row >= 0 && row < depth && cells[row * width + column].walkable;
}

std::optional<GraphNode> NavigationGraph::Nearest(const Vector3& position) const {
    if (cells.empty() || !IsWithinWorld(position)) return std::nullopt;
    return NodeAt(Row(position.z) * width + Column(position.x));
}

std::optional<GraphNode> NavigationGraph::NearestWalkable(const Vector3& position, float maxDistance) const {
    if (cells.empty() || !IsWithinWorld(position)) return std::nullopt;

    std::optional<GraphNode> best;
    float bestDistance = maxDistance;
    const auto consider = [&](int column, int row) {
        if (!IsWalkable(column, row)) return;
        const Vector3 offset = Position(column, row) - position;
        const float distance = std::sqrt(offset.x * offset.x + offset.z * offset.z);
        // A node exactly `maxDistance` away is still accepted; among equally close ones the first
        // found stays.
        if (distance > bestDistance || (best && distance == bestDistance)) return;
        bestDistance = distance;
        best = NodeAt(row * width + column);
    };

    // Square rings of cells, outward, until none of a ring can be closer than the best so far.
    const int column = Column(position.x), row = Row(position.z);
    consider(column, row);
    // Nothing in ring n is closer than n - 0.5 cells. With cells of 0.5 and a best of 0.6, ring 1
    // (0.25) is searched and ring 2 (0.75) is not.
    for (int ring = 1; ring < std::max(width, depth) && (ring - 0.5f) * nodeSize <= bestDistance; ++ring) {
        // Each pass takes one cell from each of the four sides. Stopping short of `ring` visits
        // each corner once.
        for (int along = -ring; along < ring; ++along) {
            consider(column + along, row - ring);
            consider(column + ring, row + along);
            consider(column - along, row + ring);
            consider(column - ring, row - along);
        }
    }
    return best;
}

// Walks from cell to cell in whole numbers, so nothing is rounded. From (0, 0) to (2, 1), `lean`
// goes 1, -1, 3, 1 over the cells (0, 0), (1, 0), (1, 1), (2, 1).
bool NavigationGraph::IsLineWalkable(int from, int to) const {
    const int spanX = std::abs(to % width - from % width), spanZ = std::abs(to / width - from / width);
    const int stepX = to % width > from % width ? 1 : -1, stepZ = to / width > from / width ? width : -width;
    // Positive while the line leaves the cell through an x side, zero when exactly through its corner.
    int lean = spanX - spanZ;
    for (int index = from; cells[index].walkable;) {
        if (index == to) return true;
        // A line through a corner touches the cells on both sides of it, so both must be walkable.
        if (lean == 0 && !(cells[index + stepX].walkable && cells[index + stepZ].walkable)) return false;
        const bool inX = lean >= 0, inZ = lean <= 0;
        index += (inX ? stepX : 0) + (inZ ? stepZ : 0);
        lean += (inZ ? 2 * spanX : 0) - (inX ? 2 * spanZ : 0);
    }
    return false;
}

void NavigationGraph::AddGround(int column, int row, float height) {
    Cell& cell = cells[row * width + column];
    // The height of a cell that is not walkable yet does not count, so ground below the grid's
    // centre can replace it.
    cell.height = cell.walkable ? std::max(cell.height, height) : height;
    cell.walkable = true;
}

void NavigationGraph::Connect() {
    for (int row = 0; row < depth; ++row) {
        for (int column = 0; column < width; ++column) {
            Cell& cell = cells[row * width + column];
            cell.area = 0;
            cell.links = cell.walkable ? FindLinks(column, row) : 0;
        }
    }
    NumberAreas();
}

uint8_t NavigationGraph::FindLinks(int column, int row) const {
    unsigned links = 0;
    for (int step = 0; step < 8; ++step) {
        // Diagonal 4 + n lies between the straight steps n and n + 1.
        const unsigned sides = step < 4 ? 0 : 1u << (step - 4) | 1u << (step - 3) % 4;
        // Straight steps need no sides and come first, because the diagonals read their bits. Step
        // 7, for example, needs bits 3 and 0.
        if ((links & sides) == sides && IsWalkable(column + kSteps[step][0], row + kSteps[step][1]))
            links |= 1u << step;
    }
    return static_cast<uint8_t>(links);
}

void NavigationGraph::NumberAreas() {
    uint32_t area = 0;
    std::vector<int> open;
    for (int seed = 0; seed < NodeCount(); ++seed) {
        if (!cells[seed].walkable || cells[seed].area != 0) continue;
        cells[seed].area = ++area;
        open.push_back(seed);
        while (!open.empty()) {
            const int index = open.back();
            open.pop_back();
            // Straight steps reach the whole area, since a diagonal link exists only where both
            // straight ones beside it do.
            for (int step = 0; step < 4; ++step) {
                const int next = index + kSteps[step][0] + kSteps[step][1] * width;
                // The link is tested first: without it, `next` may lie off the grid or wrap into
                // another row.
                if (!(cells[index].links >> step & 1) || cells[next].area != 0) continue;
                // Numbered when pushed, not when popped, so that no cell is pushed twice.
                cells[next].area = area;
                open.push_back(next);
            }
        }
    }
}

}  // namespace Engine
