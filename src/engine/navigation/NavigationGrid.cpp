/*
 * Scans solid bodies into a graph and answers path requests from it on a budget per frame. `Scan`
 * marks the ground, blocks the cells near obstacles and then connects the rest. `OnUpdate` takes
 * the front request through `Work`, which answers at once if the straight line is clear and
 * otherwise runs a search that may last several frames; `Straighten` turns the nodes into points.
 * One `PathSearch` serves all requests, so `searching` must be reset when the front request or the
 * graph changes.
 */
#include "engine/navigation/NavigationGrid.h"

#include <algorithm>

#include "engine/core/Shared.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Registration.h"

namespace Engine {
namespace {

/// What a request costs of a frame's budget besides its search, so that a flood of easy ones is spread too.
constexpr int kRequestCost = 100;

struct ActiveGrid {
    Ref<NavigationGrid> grid;
};

/// Calls `visit(column, row)` for the cells under an extent.
template <class Visit>
void ForCellsUnder(const NavigationGraph& graph, const Extent& extent, const Visit& visit) {
    const int firstColumn = graph.Column(extent.min.x), lastColumn = graph.Column(extent.max.x);
    for (int row = graph.Row(extent.min.z), lastRow = graph.Row(extent.max.z); row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) visit(column, row);
    }
}

// Drops a point from `top` to `bottom` over each cell under the body's bounds. A cell where it
// lands on nothing is left as it was, and `min` keeps ground from being recorded above `top`.
void MarkGround(NavigationGraph& graph, const Body& body, float top, float bottom) {
    ForCellsUnder(graph, body.bounds, [&](int column, int row) {
        const ConvexShape probe = ConvexShape::Sphere(WithY(graph.Position(column, row), top), 0);
        if (const auto landing = Sweep(probe, kUp * (bottom - top), body.shape)) {
            graph.AddGround(column, row, std::min(landing->gap.point.y, top));
        }
    });
}

void MarkObstacle(NavigationGraph& graph, const Body& body, ConvexShape walker) {
    // A walker centred outside the bounds can still touch the body, hence the extra radius.
    ForCellsUnder(graph, body.bounds.Grown(walker.radius), [&](int column, int row) {
        walker.center = WithY(graph.Position(column, row), walker.center.y);
        if (Touch(walker, body.shape)) graph.Block(column, row);
    });
}

}  // namespace

ENGINE_COMPONENT(NavigationGrid);

void NavigationGrid::Describe(Fields<NavigationGrid>& fields) {
    fields.Add("width", &NavigationGrid::width).Add("depth", &NavigationGrid::depth);
    fields.Add("nodeSize", &NavigationGrid::nodeSize).Add("clearance", &NavigationGrid::clearance);
    fields.Add("maxClimb", &NavigationGrid::maxClimb).Add("headroom", &NavigationGrid::headroom);
    fields.Add("maxSnapDistance", &NavigationGrid::maxSnapDistance);
    fields.Add("nodesPerFrame", &NavigationGrid::nodesPerFrame);
}

Ref<NavigationGrid> NavigationGrid::Active() {
    return Shared<ActiveGrid>().grid;
}

void NavigationGrid::OnEnabled() {
    Shared<ActiveGrid>().grid = this;
}

void NavigationGrid::OnDisabled() {
    // Another grid may have been enabled since, and must stay the active one.
    if (Active() == this) Shared<ActiveGrid>().grid = nullptr;
    for (const Request& request : requests) {
        if (request.IsWanted()) request.agent->Cancel();
    }
}

void NavigationGrid::Resize(int cellsInX, int cellsInZ, float cellSize) {
    width = cellsInX;
    depth = cellsInZ;
    nodeSize = cellSize;
}

void NavigationGrid::Scan() {
    const Vector3 center = GetNode()->Position();
    graph = NavigationGraph(center, width, depth, nodeSize);
    // A search under way was begun on the old graph. Its request stays in the queue and starts
    // again on the new one.
    searching = false;
    if (graph.NodeCount() == 0) return Log::Error("A grid cannot have {} x {} cells of {}", width, depth, nodeSize);

    const float top = center.y + maxClimb, bottom = center.y - maxClimb;
    const Extent field{WithY(graph.Position(0, 0), bottom),
                       WithY(graph.Position(width - 1, depth - 1), top + headroom)};
    const auto solids = Shared<PhysicsWorld>().SolidsIn(field.Grown(clearance), LayerMask::All());
    for (const Body* body : solids) {
        if (!body->isController && body->bounds.min.y <= top) MarkGround(graph, *body, top, bottom);
    }

    // The capsule reaches from `top` up to `headroom` above the grid. With the defaults, half its
    // segment is (2 - 0.15) / 2 - 0.6 = 0.325, which makes it 2 * (0.325 + 0.6) = 1.85 tall. A
    // clearance too wide for that height leaves a plain sphere.
    const float halfSegment = std::max((headroom - maxClimb) / 2 - clearance, 0.0f);
    const ConvexShape walker =
        ConvexShape::Capsule(kUp * (top + clearance + halfSegment), kUp * halfSegment, clearance);
    // Runs after all ground is marked, since `AddGround` would make a blocked cell walkable again.
    // A body that reaches past `top` from below goes through both loops.
    for (const Body* body : solids) {
        if (!body->isController && body->bounds.max.y > top) MarkObstacle(graph, *body, walker);
    }
    graph.Connect();
}

void NavigationGrid::OnUpdate() {
    int budget = nodesPerFrame;
    // An agent that asks again as soon as it is answered waits for the next frame.
    for (std::size_t waiting = requests.size(); waiting > 0 && budget > 0; --waiting) {
        // A copy, because the entry is popped before `Deliver` is called.
        const Request request = requests.front();
        // A request that is no longer wanted is dropped without cost to the budget.
        const std::optional<Path> path = request.IsWanted() ? Work(request, budget) : std::nullopt;
        // The search needs more than this frame's budget. The request stays in front, and the next
        // frame goes on with it.
        if (request.IsWanted() && !path) return;

        requests.pop_front();
        searching = false;
        if (path) request.agent->Deliver(*path);
    }
}

/// Nothing while the search needs another frame.
std::optional<Path> NavigationGrid::Work(const Request& request, int& budget) {
    const Path failed{.error = true};
    if (!searching) {
        // Charged once, when work on a request begins. With a budget of 4000, at most 40 requests
        // are answered by straight lines in one frame.
        budget -= kRequestCost;
        const auto start = graph.NearestWalkable(request.from, maxSnapDistance);
        const auto goal = graph.NearestWalkable(request.to, maxSnapDistance);
        if (!start || !goal) return failed;
        if (graph.IsLineWalkable(start->index, goal->index)) return Straighten(request, {start->index, goal->index});

        search.Begin(graph, start->index, goal->index);
        searching = true;
    }
    search.Continue(budget);
    if (search.Status() == PathSearch::EStatus::Searching) return std::nullopt;
    return search.Status() == PathSearch::EStatus::Found ? Straighten(request, search.Nodes()) : failed;
}

/// Keeps only the nodes that a walker cannot see past.
Path NavigationGrid::Straighten(const Request& request, const std::vector<int>& nodes) const {
    // The path starts at the position that was asked for, not at the node it was snapped to.
    Path path{.points = {request.from}};
    int corner = nodes.front();
    for (std::size_t next = 2; next < nodes.size(); ++next) {
        if (graph.IsLineWalkable(corner, nodes[next])) continue;
        // The node before the hidden one was still in sight. If A sees C but not D among the nodes
        // A, B, C, D, then C becomes a point and the next lines are drawn from it.
        corner = nodes[next - 1];
        path.points.push_back(graph.NodeAt(corner).position);
    }
    const Vector3 goal = graph.NodeAt(nodes.back()).position;
    // Ends exactly where it was asked to if that is within one cell's side of the goal node on the
    // ground plane; a goal that was snapped farther ends at the node.
    path.points.push_back(glm::length(Flat(request.to - goal)) <= nodeSize ? request.to : goal);
    return path;
}

}  // namespace Engine
