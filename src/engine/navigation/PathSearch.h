/// An A* search over a navigation graph that can be put down and taken up again. Its buffers serve search after search.
#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

class NavigationGraph;

class PathSearch {
public:
    enum class EStatus { Searching, Found, Unreachable };

    /// Nodes that are unwalkable or lie in different areas are unreachable at once. The graph must stay as it is
    /// until the search ends.
    void Begin(const NavigationGraph& graph, int start, int goal);
    /// Visits nodes until the search ends or `budget`, which counts down by one for each, is spent.
    void Continue(int& budget);
    EStatus Status() const { return status; }
    /// Once found: a shortest path, node by node from the start to the goal.
    const std::vector<int>& Nodes() const { return path; }

private:
    struct Visit {
        /// The search that wrote this; anything older counts as not visited, so nothing is ever cleared.
        uint32_t search = 0;
        uint32_t cost = 0;
        int previous = 0;
    };
    struct Open {
        /// The estimated total above the estimated remainder: of equal totals, the one nearer the goal goes first.
        uint64_t rank;
        int index;
        uint32_t cost;
    };

    void Reach(int column, int row, uint32_t cost, int previous);
    void TracePath();

    const NavigationGraph* graph = nullptr;
    EStatus status = EStatus::Unreachable;
    uint32_t search = 0;
    int goal = 0;
    int goalColumn = 0;
    int goalRow = 0;
    std::vector<Visit> visits;
    std::vector<Open> heap;
    std::vector<int> path;
};

}  // namespace Engine
