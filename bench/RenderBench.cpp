#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/SvgWork.h"
#include "engine/render/Texture.h"
#include "support/engine/EngineHarness.h"
#include "support/engine/TestPictures.h"

namespace {

using namespace Engine;

constexpr const char* kCamera = R"({"position": [0, 20, -14], "rotation": [55, 0, 0], "Camera": {}})";
constexpr const char* kFighter =
    R"({"ModelRenderer": {"model": "Heroes/H01"}, "Animator": {"machine": "Characters/Hero"},
    "BlobShadow": {}})";
constexpr const char* kFifty = R"({"ParticleEffect": {"loop": true, "prewarm": true, "layers": {
    "flames": {"rate": 25, "life": 1, "speed": 2, "rise": 2, "size": 1.2, "texture": "Effects/Flame", "colors": "#FF7A29"},
    "sparks": {"rate": 25, "life": 1, "speed": 6, "drag": 2, "facing": "Motion", "texture": "Effects/Spark"}}}})";

/// A whole frame of the first stage with 30 animated characters and 500 particles, drawn and read back. Wall time is
/// what a player gets; processor time adds up the software renderer's threads.
void BattleFrame(benchmark::State& state) {
    EngineHarness harness(
        {.assets = {
             {"templates/Eye.json", kCamera}, {"templates/Fighter.json", kFighter}, {"templates/Fifty.json", kFifty}}});
    Screen::SetSize(static_cast<int>(state.range(0)), static_cast<int>(state.range(0)) * 9 / 16);
    EngineHarness::Spawn("Eye");
    EngineHarness::Spawn("Scenery/M01");
    for (int index = 0; index < 30; ++index)
        EngineHarness::Spawn("Fighter")->SetPosition({index % 6 * 4 - 10, 0, index / 6 * 3 - 6});
    for (int index = 0; index < 10; ++index)
        EngineHarness::Spawn("Fifty")->SetPosition({index * 2 - 9, 1, index % 3 * 4 - 4});

    Graphics& graphics = Shared<Graphics>();
    graphics.smoothCaptures = false;
    harness.Frame();
    graphics.Capture();
    for (auto _ : state) {
        harness.Frame();
        benchmark::DoNotOptimize(graphics.Capture());
    }
    state.counters["draws"] = graphics.LastFrame().drawCalls;
    state.counters["triangles"] = graphics.LastFrame().triangles;
}
BENCHMARK(BattleFrame)->Arg(1280)->Arg(1920)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

/// The slowest SVGs still drawn, decoded at their own size on the main thread: the largest stroked path of crossing
/// lines (0), and the most small shapes (1), that the limit on an SVG's work lets through. With a second argument, each
/// is then asked to be sharp at that many pixels a side, and counted with that raster.
void SlowestAllowedSvg(benchmark::State& state) {
    const auto picture = [&](int count) {
        return state.range(0) == 0 ? ZigzagSvg(count, kStrokedSvgPath) : DotsSvg(count);
    };
    const auto allowed = [&](int count) { return SvgWork::Of(picture(count)).Refusal().empty(); };
    int count = 1;
    int refused = 2;
    while (allowed(refused)) refused *= 2;
    while (refused - count > 1) (allowed((count + refused) / 2) ? count : refused) = (count + refused) / 2;
    const std::string file = picture(count);
    const float drawnAt = static_cast<float>(state.range(1));
    int side = 0;
    for (auto _ : state) {
        const auto texture = Texture::FromFile(file, "slowest");
        if (drawnAt > 0) texture->SharpenFor(Vector2(drawnAt));
        benchmark::DoNotOptimize(texture->GetPixels());
        side = texture->GetPixels().width;
    }
    state.counters["shapes"] = state.range(0) == 0 ? 1 : count;
    state.counters["lines"] = state.range(0) == 0 ? count : 0;
    state.counters["raster"] = side;
}
BENCHMARK(SlowestAllowedSvg)->ArgsProduct({{0, 1}, {0, 1024, 4096}})->Unit(benchmark::kMillisecond);

/// A plain SVG, one square, declared this large or drawn this large from 64 pixels: the most pixels a frame can fill.
void LargestPlainSvg(benchmark::State& state) {
    const int declared = state.range(0) == 0 ? 4096 : 64;
    const std::string file =
        fmt::format(R"(<svg width="{0}" height="{0}"><rect width="{0}" height="{0}" fill="#f00"/></svg>)", declared);
    int side = 0;
    for (auto _ : state) {
        const auto texture = Texture::FromFile(file, "plain");
        texture->SharpenFor(Vector2(4096));
        benchmark::DoNotOptimize(texture->GetPixels());
        side = texture->GetPixels().width;
    }
    state.counters["raster"] = side;
}
BENCHMARK(LargestPlainSvg)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
