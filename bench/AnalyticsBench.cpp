/*
 * Times one tracked event, and one save to JSON, after as many events as the queue's limit have
 * been tracked. Each case builds its engine harness first, then bootstraps analytics and fills the
 * queue, all ahead of the timed loop.
 */
#include <benchmark/benchmark.h>

#include "analytics/core/AnalyticsCore.h"
#include "analytics/driver/Analytics.h"
#include "support/engine/EngineHarness.h"

namespace {

/// The game's largest event.
void TrackBattleEnd() {
    Analytics::Track(
        "battle_end",
        {{"stage_id", 3}, {"mode", "Mission"}, {"result", "win"}, {"duration_s", 600}, {"waves", 20}, {"kills", 2400}});
}

void StartWithAFullQueue() {
    Analytics::Bootstrap();
    // The limit comes from the core's own options, so `Bootstrap` has to run first, and the fill
    // follows a changed limit by itself.
    for (int i = 0; i < Analytics::Core()->Options().QueueLimit; ++i) TrackBattleEnd();
}

/// Aim: under 20 µs.
void AnalyticsTrackWithAFullQueue(benchmark::State& state) {
    const EngineHarness engine;
    StartWithAFullQueue();
    for ([[maybe_unused]] const auto iteration : state) TrackBattleEnd();
}
BENCHMARK(AnalyticsTrackWithAFullQueue)->Unit(benchmark::kMicrosecond);

/// What a battle pays once a minute, at worst, before the disk.
void AnalyticsSaveAFullQueue(benchmark::State& state) {
    const EngineHarness engine;
    StartWithAFullQueue();
    for ([[maybe_unused]] const auto iteration : state) benchmark::DoNotOptimize(Analytics::Core()->SaveToJson());
}
BENCHMARK(AnalyticsSaveAFullQueue)->Unit(benchmark::kMillisecond);

}  // namespace
