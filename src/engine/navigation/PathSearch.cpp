/*
 * Finds a cheapest way between two nodes in slices, so that the work can be spread over several
 * calls. Begin settles unreachable goals and queues the start. Continue pops the lowest rank and
 * hands its neighbours to Reach, which records improvements and queues them. TracePath follows
 * those records back from the goal.
 */
#include "engine/navigation/PathSearch.h"

#include <algorithm>

#include "engine/navigation/NavigationGraph.h"

namespace Engine {
namespace {

// Whole numbers, so that equally long paths tie exactly. Their ratio is the square root of 2 to six digits.
constexpr uint32_t kStraightCost = 408;
constexpr uint32_t kDiagonalCost = 577;
constexpr int kNoNode = -1;

// The standard heap functions keep the largest at the front, so the comparison is turned round to
// bring the lowest rank there.
constexpr auto kRanksLater = [](const auto& a, const auto& b) { return a.rank > b.rank; };

}  // namespace

void PathSearch::Begin(const NavigationGraph& searched, int from, int to) {
    graph = &searched;
    heap.clear();
    path.clear();
    const GraphNode start = graph->NodeAt(from);
    status = start.walkable && start.area == graph->NodeAt(to).area ? EStatus::Searching : EStatus::Unreachable;
    if (status != EStatus::Searching) return;

    // Outdates the marks of earlier searches; entries that the resize adds carry 0 and count as
    // unvisited too.
    ++search;
    visits.resize(graph->NodeCount());
    goal = to;
    goalColumn = to % graph->Width();
    goalRow = to / graph->Width();
    Reach(from % graph->Width(), from / graph->Width(), 0, kNoNode);
}

void PathSearch::Continue(int& budget) {
    // The goal shares the start's area, so the heap cannot run dry before it is found.
    while (status == EStatus::Searching && budget > 0) {
        std::pop_heap(heap.begin(), heap.end(), kRanksLater);
        const Open open = heap.back();
        heap.pop_back();
        if (open.cost > visits[open.index].cost) continue;  // A cheaper way here was found since.

        --budget;
        if (open.index == goal) return TracePath();

        const int column = open.index % graph->Width(), row = open.index / graph->Width();
        const uint8_t links = graph->Links(open.index);
        for (int step = 0; step < 8; ++step) {
            if (!(links >> step & 1)) continue;
            const auto [x, z] = NavigationGraph::kSteps[step];
            Reach(column + x, row + z, open.cost + (step < 4 ? kStraightCost : kDiagonalCost), open.index);
        }
    }
}

void PathSearch::Reach(int column, int row, uint32_t cost, int previous) {
    const int index = row * graph->Width() + column;
    Visit& visit = visits[index];
    // An equal cost changes nothing, so the first way found stands.
    if (visit.search == search && visit.cost <= cost) return;
    visit = {search, cost, previous};

    const uint64_t spanX = std::abs(column - goalColumn), spanZ = std::abs(row - goalRow);
    // The cost with nothing in the way: 3 columns and 1 row give 3 * 408 + 1 * 169 = 1393, the
    // same as 2 straight steps and 1 diagonal.
    const uint64_t remainder =
        std::max(spanX, spanZ) * kStraightCost + std::min(spanX, spanZ) * (kDiagonalCost - kStraightCost);
    heap.push_back({(cost + remainder) << 32 | remainder, index, cost});
    std::push_heap(heap.begin(), heap.end(), kRanksLater);
}

void PathSearch::TracePath() {
    for (int index = goal; index != kNoNode; index = visits[index].previous) path.push_back(index);
    std::ranges::reverse(path);
    status = EStatus::Found;
}

}  // namespace Engine
