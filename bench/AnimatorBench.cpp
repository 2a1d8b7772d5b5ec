#include <benchmark/benchmark.h>

#include "support/engine/EngineHarness.h"

namespace {

/// A frame, not drawn, with so many animators in a looping state that has ways out.
void IdleAnimators(benchmark::State& state) {
    EngineHarness harness(
        {.assets = {{"templates/Idler.json", R"({"Animator": {"machine": "Idler"}})"}, {"animators/Idler.json", R"({
        "parameters": {"move": false, "attack": "trigger", "death": "trigger"}, "start": "Idle",
        "anyState": [{"to": "Busy", "when": ["death"]}, {"to": "Busy", "when": ["attack"]}],
        "states": {"Idle": {"loop": true, "transitions": [{"to": "Busy", "when": ["move"]}]}, "Busy": {}}})"}}});
    for (int index = 0; index < state.range(0); ++index) EngineHarness::Spawn("Idler");
    for (auto _ : state) harness.Frame();
}
BENCHMARK(IdleAnimators)->Arg(0)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
