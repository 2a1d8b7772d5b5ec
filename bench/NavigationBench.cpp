/*
 * Times the scan of a strewn stage, and twenty path searches over the graph that one such scan
 * yields. The second case scans before its loop, so only the searches are timed.
 */
#include <benchmark/benchmark.h>

#include <climits>

#include "support/engine/EngineHarness.h"
#include "support/engine/PhysicsScenes.h"

using namespace Engine;

namespace {

constexpr int kObstacles = 300;

void GridScan(benchmark::State& state) {
    EngineHarness harness;
    const auto grid = PhysicsScenes::StrewnStage(kObstacles);
    for (auto _ : state) grid->Scan();
}
BENCHMARK(GridScan)->Unit(benchmark::kMillisecond);

/// Full searches from all round a point, 40 units away, without the short cut that agents take over open ground.
void TwentyPaths(benchmark::State& state) {
    EngineHarness harness;
    const auto grid = PhysicsScenes::StrewnStage(kObstacles);
    grid->Scan();
    const NavigationGraph& graph = grid->Graph();
    PathSearch search;
    int budget = 0;
    for (auto _ : state) {
        // `Continue` draws the budget down, so it is refilled for each iteration, and "nodes"
        // gives the last iteration's twenty searches, not a sum.
        budget = INT_MAX;
        for (int index = 0; index < 20; ++index) {
            // Twenty starts 18 degrees apart make the full 360.
            const Vector3 from = AngleAxis(index * 18.0f, kUp) * kForward * 40.0f;
            search.Begin(graph, graph.NearestWalkable(from)->index, graph.NearestWalkable(kZero)->index);
            search.Continue(budget);
        }
    }
    state.counters["nodes"] = INT_MAX - budget;
}
BENCHMARK(TwentyPaths)->Unit(benchmark::kMillisecond);

}  // namespace
