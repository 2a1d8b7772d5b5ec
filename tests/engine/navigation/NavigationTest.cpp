/*
 * Checks navigation from the bottom up: searches on random graphs, the lookup of the nearest node,
 * the scan that turns colliders into a graph, and the agents that ask for paths. The first two are
 * held against slow but simple answers worked out here, Dijkstra and a look at all nodes. The
 * others build a stage, scan it and run frames until the answers come, since a request is not
 * answered within its own call.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "support/engine/EngineHarness.h"
#include "support/engine/PhysicsScenes.h"

using namespace Engine;
using namespace PhysicsScenes;

namespace {

// Nodes are numbered row by row, z * kWidth + x, so node 40 is at x 9 and z 1.
constexpr int kWidth = 31, kDepth = 23;

// `blocked` is the share of nodes left without ground: 0 leaves out next to none, 0.97 all but
// about 21 of the 713. The nodes are connected once all the ground is in.
NavigationGraph RandomGraph(float blocked) {
    NavigationGraph graph(kZero, kWidth, kDepth, 1);
    for (int index = 0; index < graph.NodeCount(); ++index) {
        if (Random::Range(0.0f, 1.0f) > blocked) graph.AddGround(index % kWidth, index / kWidth, 0);
    }
    graph.Connect();
    return graph;
}

// A diagonal step also needs both nodes beside it, so a path can't cut a corner: from node 40 to
// 72, nodes 41 and 71 must be walkable. The limit on x rejects neighbours in number alone, such as
// 30 and 31, which lie at opposite ends of two rows. A step from a walkable node to itself is
// allowed.
bool CanStep(const NavigationGraph& graph, int from, int to) {
    const int x = to % kWidth - from % kWidth, z = to / kWidth - from / kWidth;
    return std::abs(x) <= 1 && std::abs(z) <= 1 && graph.NodeAt(from).walkable && graph.NodeAt(to).walkable &&
           graph.NodeAt(from + x).walkable && graph.NodeAt(from + z * kWidth).walkable;
}

double Apart(const NavigationGraph& graph, int a, int b) {
    return glm::distance(graph.NodeAt(a).position, graph.NodeAt(b).position);
}

// Gives the shortest length from `start` to each node, infinite where there is no way, and
// infinite throughout if the start is blocked. The set serves as a queue with the nearest node
// first. A node may be in it twice, but the longer entry comes out later and can't improve on
// anything.
std::vector<double> Dijkstra(const NavigationGraph& graph, int start) {
    std::vector<double> lengths(graph.NodeCount(), INFINITY);
    std::set<std::pair<double, int>> open;
    if (graph.NodeAt(start).walkable) open.emplace(lengths[start] = 0, start);
    while (!open.empty()) {
        const auto [length, index] = open.extract(open.begin()).value();
        // Runs from 32 before the node to 32 after it, which takes in the rows above and below.
        // CanStep sorts out the rest.
        for (int next = std::max(index - kWidth - 1, 0); next < std::min(index + kWidth + 2, graph.NodeCount());
             ++next) {
            if (!CanStep(graph, index, next) || length + Apart(graph, index, next) >= lengths[next]) continue;
            open.emplace(lengths[next] = length + Apart(graph, index, next), next);
        }
    }
    return lengths;
}

class Navigation : public testing::Test {
protected:
    /// Forty units of floor, a wall across its middle, and a pen that nobody can enter.
    void ScanYard() {
        // The floor's top is at height 0. The wall spans z from -10 to 10 on a floor that reaches
        // 20 both ways, so there is a way round its ends.
        Box({0, -0.5f, 0}, {40, 1, 40});
        Box({0, 1, 0}, {1, 2, 20});
        for (const float side : {-3.0f, 3.0f}) {
            Box({14 + side, 1, 14}, {0.2f, 2, 6});
            Box({14, 1, 14 + side}, {6, 2, 0.2f});
        }
        grid = Place<NavigationGrid>("Grid", kZero);
        // That is 50 by 60 units, more than the floor, so the outer nodes have no ground under
        // them.
        grid->Resize(100, 120, 0.5f);
        grid->Scan();
    }

    Path Ask(Vector3 from, Vector3 to) {
        const auto agent = Place<PathAgent>("Agent", from);
        std::optional<Path> answer;
        agent->RequestPath(from, to, [&](const Path& path) { answer = path; });
        // The answer must not come from inside RequestPath, so a caller can finish its own work
        // first.
        EXPECT_TRUE(agent->IsPending() && !answer);
        harness.RunUntil([&] { return !agent->IsPending(); }, 2);
        // Throws if the time ran out with no answer, which fails the test.
        return answer.value();
    }

    EngineHarness harness;
    Ref<NavigationGrid> grid;
};

TEST_F(Navigation, SearchesAgreeWithDijkstraAndUnreachableGoalsEndAtOnce) {
    PathSearch search;
    int found = 0, unreachable = 0;
    for (int round = 0; round < 30; ++round) {
        // The blocked share climbs from 0 to 0.435, from open ground to graphs that fall into
        // pieces.
        const NavigationGraph graph = RandomGraph(round * 0.015f);
        const int start = Random::Range(0, graph.NodeCount());
        const std::vector<double> lengths = Dijkstra(graph, start);
        for (int goal = round; goal < graph.NodeCount(); goal += 17) {
            search.Begin(graph, start, goal);
            // Asked before any Continue: an unreachable goal has to be known at once, not after a
            // search through all that can be reached.
            ASSERT_EQ(search.Status() == PathSearch::EStatus::Unreachable, std::isinf(lengths[goal]));
            ++(std::isinf(lengths[goal]) ? unreachable : found);
            if (std::isinf(lengths[goal])) continue;

            // A budget of seven at a time makes a search stop and resume often, which must not
            // change its result.
            for (int budget = 7; search.Status() == PathSearch::EStatus::Searching; budget = 7) search.Continue(budget);
            double length = 0;
            int at = start;
            // Holds whether or not the list begins with the start, since a step in place is
            // allowed and has no length.
            for (const int next : search.Nodes()) {
                ASSERT_TRUE(CanStep(graph, at, next));
                length += Apart(graph, std::exchange(at, next), next);
            }
            ASSERT_EQ(at, goal);
            // Lengths are compared and not nodes, because several paths can be equally short.
            ASSERT_NEAR(length, lengths[goal], 1e-3);
        }
    }
    // Makes sure that both outcomes really came up often in the random graphs.
    EXPECT_GT(std::min(found, unreachable), 200);
}

TEST_F(Navigation, TheNearestWalkableNodeAgreesWithBruteForceOnAndOffTheGrid) {
    const NavigationGraph graph = RandomGraph(0.97f);
    for (int round = 0; round < 200; ++round) {
        // The points spread over 50 units each way, more than the 31 by 23 of the grid, so many
        // lie outside it.
        const Vector3 point{Random::Range(-25.0f, 25.0f), 0, Random::Range(-25.0f, 25.0f)};
        float least = INFINITY;
        for (int index = 0; index < graph.NodeCount(); ++index) {
            if (graph.NodeAt(index).walkable)
                least = std::min(least, glm::distance(graph.NodeAt(index).position, point));
        }
        ASSERT_FLOAT_EQ(glm::distance(graph.NearestWalkable(point).value().position, point), least);
        // The limit is inclusive, and past it there is no node at all rather than a distant one.
        ASSERT_EQ(graph.NearestWalkable(point, 3).has_value(), least <= 3);
    }
}

TEST_F(Navigation, AScanWantsGroundAndClearanceAndIgnoresWhatMovesOrHangsAbove) {
    // These must stand before ScanYard scans. The hanging box has its underside at 3.5.
    Character(-10, 0);
    Trigger({-10, 0, 5}, 2);
    Box({-10, 4, 10}, {3, 1, 3});
    ScanYard();

    // The wall's face is at x 0.5. The node for 0.8 is at 0.75, too close to it, and the one for
    // 1.3 is at 1.25, with enough room. At x 22 the grid has nodes but no floor.
    const std::pair<Vector3, bool> cases[] = {{{-10, 0, 0}, true}, {{-10, 0, 5}, true},   {{-10, 0, 10}, true},
                                              {{0, 0, 0}, false},  {{0.8f, 0, 0}, false}, {{1.3f, 0, 0}, true},
                                              {{22, 0, 0}, false}, {{0, 0, 500}, false}};
    const NavigationGraph& graph = NavigationGrid::Active()->Graph();
    for (const auto& [point, walkable] : cases)
        EXPECT_EQ(graph.Nearest(point)->walkable, walkable) << point.x << ' ' << point.z;
    // Nodes sit in the middle of their half-unit cells, and the height of the point asked for
    // plays no part.
    EXPECT_EQ(graph.Nearest({-5.1f, 9, 0.1f})->position, Vector3(-5.25f, 0, 0.25f));
    EXPECT_EQ(graph.Nearest({-5, 0, 0})->area, graph.Nearest({5, 0, 0})->area);
    // The pen is 5.8 wide inside. Without the nodes right at its walls, ten by ten remain, an area
    // of their own.
    EXPECT_EQ(graph.NodesInArea(graph.Nearest({14, 0, 14})->area).size(), 100u);
}

TEST_F(Navigation, PathsKeepOnlyTheirCornersAndClearTheObstacles) {
    const auto stage = StrewnStage(600);
    stage->Scan();
    int corners = 0;
    for (int round = 0; round < 30; ++round) {
        const Vector3 from = stage->Graph().NearestWalkable({Random::Range(-50.0f, 50.0f), 0, -20})->position;
        const Vector3 to = stage->Graph().NearestWalkable({Random::Range(-50.0f, 50.0f), 0, 20})->position;
        const Path path = Ask(from, to);
        ASSERT_FALSE(path.error);
        EXPECT_EQ(path.points.front(), from);
        EXPECT_EQ(path.points.back(), to);
        // The two ends don't count as corners.
        corners += std::ssize(path.points) - 2;

        std::array<CastHit, 1> hit;
        for (std::size_t leg = 1; leg < path.points.size(); ++leg) {
            const Vector3 way = path.points[leg] - path.points[leg - 1];
            // A sphere along each leg finds what a bare line would miss: a path that passes too
            // near an obstacle.
            EXPECT_EQ(Physics::CastSphere({path.points[leg - 1] + kUp, way}, 0.2f, glm::length(way), hit), 0);
        }
    }
    // Over 30 paths this means more than one corner but fewer than ten on average, so the paths do
    // bend, yet don't list the nodes of their straight runs.
    EXPECT_THAT(corners, testing::AllOf(testing::Gt(30), testing::Lt(300)));
}

TEST_F(Navigation, EndsNearWalkableGroundAreMovedThereAndAnyOthersFail) {
    ScanYard();
    EXPECT_FALSE(Ask({0.1f, 0, 0}, {-10, 0, 0}).error);
    // The floor ends at x 20, and 19.75 is the last node on it. The goal is moved 3.25 units to
    // get there.
    EXPECT_NEAR(Ask({10, 0, 0}, {23, 0, 0}).points.back().x, 19.75f, 1e-3);
    // The pen's middle is walkable but closed off, the second goal is too far from any ground, and
    // the third is no position at all.
    for (const Vector3& goal : {Vector3(14, 0, 14), {900, 0, 0}, {NAN, 0, 0}}) {
        EXPECT_TRUE(Ask({-10, 0, 0}, goal).error) << goal.x;
        EXPECT_TRUE(Ask(goal, {-10, 0, 0}).error) << goal.x;
    }

    // A grid without a usable size must still survive a scan and answer with an error.
    grid->Resize(0, -1, 0);
    grid->Scan();
    EXPECT_TRUE(Ask({-10, 0, 0}, {-11, 0, 0}).error);
}

TEST_F(Navigation, ManyRequestsAreSpreadOverFramesAndWithdrawnOnesGoUnanswered) {
    ScanYard();
    std::vector<int> answered;
    std::vector<Ref<PathAgent>> agents;
    const auto ask = [&](int agent, int label) {
        // The label is copied, as the callback runs long after this call has returned.
        agents[agent]->RequestPath({-10, 0, 0}, {10, 0, 0}, [&, label](const Path&) { answered.push_back(label); });
    };
    for (int index = 0; index < 20; ++index) {
        agents.push_back(Place<PathAgent>("Agent", kZero));
        ask(index, index);
    }
    harness.Frame();
    // One frame answers some of the twenty but not half, so the last agents are still waiting when
    // they are changed below.
    ASSERT_THAT(answered.size(), testing::AllOf(testing::Gt(0u), testing::Lt(10u)));

    agents[17]->GetNode()->SetActive(false);
    agents[18]->GetNode()->Destroy();
    // A new request takes the place of the agent's waiting one, so label 19 is not heard. With 17
    // and 18 gone too, 18 answers are left, in the order of asking. The scan in between must not
    // lose them.
    ask(19, 100);
    grid->Scan();
    harness.Frames(30);
    EXPECT_EQ(answered.size(), 18u);
    EXPECT_TRUE(std::ranges::is_sorted(answered));
    EXPECT_EQ(answered.back(), 100);

    ask(0, 0);
    // Without an active grid the request is dropped at once, with no frame in between.
    grid->GetNode()->SetActive(false);
    EXPECT_FALSE(agents[0]->IsPending());
}

}  // namespace
