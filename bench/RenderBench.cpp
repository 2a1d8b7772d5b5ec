/*
 * Builds a battle scene from templates handed to the harness as JSON, then times whole frames,
 * each followed by a capture. The one argument is the screen's width, which is applied before
 * anything is spawned.
 */
#include <benchmark/benchmark.h>

#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "support/engine/EngineHarness.h"

namespace {

using namespace Engine;

constexpr const char* kCamera = R"({"position": [0, 20, -14], "rotation": [55, 0, 0], "Camera": {}})";
constexpr const char* kFighter =
    R"({"ModelRenderer": {"model": "Heroes/H01"}, "Animator": {"machine": "Characters/Hero"},
    "BlobShadow": {}})";
// Two layers at 25 particles a second, each living one second, hold about 50 at a time, so ten
// effects make the 500. Prewarming and looping keep that number level from the first frame on.
constexpr const char* kFifty = R"({"ParticleEffect": {"loop": true, "prewarm": true, "layers": {
    "flames": {"rate": 25, "life": 1, "speed": 2, "rise": 2, "size": 1.2, "texture": "Effects/Flame", "colors": "#FF7A29"},
    "sparks": {"rate": 25, "life": 1, "speed": 6, "drag": 2, "facing": "Motion", "texture": "Effects/Spark"}}}})";

/// A whole frame of the first stage with 30 animated characters and 500 particles, drawn and read back. Wall time is
/// what a player gets; processor time adds up the software renderer's threads.
void BattleFrame(benchmark::State& state) {
    EngineHarness harness(
        {.assets = {
             {"templates/Eye.json", kCamera}, {"templates/Fighter.json", kFighter}, {"templates/Fifty.json", kFifty}}});
    // Multiplies before it divides, in whole numbers: 1280 gives 720, and 1920 gives 1080.
    Screen::SetSize(static_cast<int>(state.range(0)), static_cast<int>(state.range(0)) * 9 / 16);
    EngineHarness::Spawn("Eye");
    EngineHarness::Spawn("Scenery/M01");
    // Five rows of six: index 29 stands at x = 10, z = 6.
    for (int index = 0; index < 30; ++index)
        EngineHarness::Spawn("Fighter")->SetPosition({index % 6 * 4 - 10, 0, index / 6 * 3 - 6});
    for (int index = 0; index < 10; ++index)
        EngineHarness::Spawn("Fifty")->SetPosition({index * 2 - 9, 1, index % 3 * 4 - 4});

    Graphics& graphics = Shared<Graphics>();
    graphics.smoothCaptures = false;
    // One frame is drawn and captured untimed, so that work done only for the first is left out.
    harness.Frame();
    graphics.Capture();
    for (auto _ : state) {
        harness.Frame();
        benchmark::DoNotOptimize(graphics.Capture());
    }
    // Both counters describe the last frame alone.
    state.counters["draws"] = graphics.LastFrame().drawCalls;
    state.counters["triangles"] = graphics.LastFrame().triangles;
}
BENCHMARK(BattleFrame)->Arg(1280)->Arg(1920)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
