/// The scene's walkable ground, centred on this node at ground height and scanned from the solid colliders. It also
/// answers the agents' path requests, in the order of their coming and with a fixed amount of work each frame.
#pragma once

#include <deque>

#include "engine/navigation/NavigationGraph.h"
#include "engine/navigation/PathAgent.h"
#include "engine/navigation/PathSearch.h"

namespace Engine {

class NavigationGrid : public Component {
public:
    static void Describe(Fields<NavigationGrid>& fields);

    /// The grid that was enabled last, while it is; false without one.
    static Ref<NavigationGrid> Active();

    /// Cells along x and along z, and their side, for the next scan.
    void Resize(int cellsInX, int cellsInZ, float cellSize);
    void Scan();
    /// Empty before the first scan.
    const NavigationGraph& Graph() const { return graph; }

    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdate() override;

private:
    friend class PathAgent;

    struct Request {
        Ref<PathAgent> agent;
        int ticket = 0;
        Vector3 from{0};
        Vector3 to{0};

        bool IsWanted() const { return agent && agent->IsWaitingFor(ticket); }
    };

    std::optional<Path> Work(const Request& request, int& budget);
    Path Straighten(const Request& request, const std::vector<int>& nodes) const;

    int width = 400;
    int depth = 450;
    float nodeSize = 0.5f;
    /// How far walkable cells keep from obstacles.
    float clearance = 0.6f;
    /// Ground lies within `maxClimb` of the grid's height; obstacles between that and `headroom`.
    float maxClimb = 0.15f;
    float headroom = 2;
    /// How far an end of a path may be moved to reach walkable ground.
    float maxSnapDistance = 5;
    int nodesPerFrame = 4000;

    NavigationGraph graph;
    PathSearch search;
    /// Whether `search` is under way for the first of the requests.
    bool searching = false;
    std::deque<Request> requests;
};

}  // namespace Engine
