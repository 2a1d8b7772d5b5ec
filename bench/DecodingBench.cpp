// The home screen's frames while a large picture or a hard page is read beside them: "worst_ms" is the longest frame
// then, and "idle_worst_ms" the longest with nothing beside it, both on the wall. Each file is written here, as a
// hostile server or model might send it.
#include <benchmark/benchmark.h>

#include "Stopwatch.h"
#include "engine/html/HtmlView.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/PictureDecoder.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "support/engine/PictureFiles.h"
#include "support/engine/UIDriver.h"
#include "support/game/GameHarness.h"
#include "support/game/HomeWalk.h"

using namespace Engine;

namespace {

constexpr int kLargest = 8192;
/// Frames of the home screen alone, and the most that a file may take; either is about a second at 60 a second.
constexpr int kIdleFrames = 60;
constexpr double kMostSeconds = 120;

std::string PageOfAMegabyte() {
    std::string page = "<pre>";
    while (page.size() < 1'000'000) page += "The terms go on, line after line, as a long page does.\n";
    return page + "</pre>";
}

/// Each span has a great many ways to meet the selector among the divs around it.
std::string BacktrackingPage() {
    std::string page = "<style>section div div div div div div span{color:red}</style><section>";
    for (int depth = 0; depth < 95; ++depth) page += "<div>";
    page += "<span>Deep</span>";
    for (int depth = 0; depth < 95; ++depth) page += "</div>";
    return page + "</section>";
}

/// The worst of the frames measured, on the wall and on the main thread.
struct Worst {
    double wall = 0;
    double thread = 0;
};

/// Draws a frame and reads it back, so that the renderer's threads have finished.
void DrawnFrame(GameHarness& game, Worst& worst) {
    const double wallStart = WallSeconds();
    const double threadStart = ThreadSeconds();
    game.Frame();
    benchmark::DoNotOptimize(Shared<Graphics>().Capture());
    worst.wall = std::max(worst.wall, WallSeconds() - wallStart);
    worst.thread = std::max(worst.thread, ThreadSeconds() - threadStart);
}

/// A node over the whole home screen.
Ref<Node> Cover() {
    const Ref<Node> node = Node::Create("Beside", UIDriver::Find("ScreenRoot"));
    Rect::Of(node)->SetAnchors({{0, 0}, {1, 1}});
    return node;
}

/// Frames until the file is read and shown, and the worst of them.
Worst WorstWhile(GameHarness& game, const std::function<bool()>& isDone, int& frames) {
    Worst worst;
    const double start = WallSeconds();
    for (frames = 0; !isDone() && WallSeconds() - start < kMostSeconds; ++frames) DrawnFrame(game, worst);
    // The frames that copy it to the device, and those just after.
    for (int frame = 0; frame < kIdleFrames / 4; ++frame) DrawnFrame(game, worst);
    return worst;
}

void FramesBesideDecoding(benchmark::State& state, std::string (*makeFile)(), bool isPage) {
    const std::string file = makeFile();
    // As the player runs it: what is begun on another thread is taken by whichever frame finds it done.
    GameHarness game({.engine = {.predictable = false}});
    Screen::SetSize(1280, 720);
    Shared<Graphics>().smoothCaptures = false;
    HomeWalk(game).ToHome();
    Worst idle;
    for (int frame = 0; frame < kIdleFrames; ++frame) DrawnFrame(game, idle);
    idle = {};
    for (int frame = 0; frame < kIdleFrames; ++frame) DrawnFrame(game, idle);

    Worst worst;
    int frames = 0;
    for (auto _ : state) {
        const Ref<Node> cover = Cover();
        if (isPage) {
            const Ref<HtmlView> view = Node::Create("Page")->AddComponent<HtmlView>();
            bool loaded = false;
            view->loaded.Add([&](const std::string&) { loaded = true; });
            view->failed.Add([&](const std::string&) { loaded = true; });
            view->ShowOver(*Rect::Of(cover));
            view->SetVisible(true);
            view->LoadHtml(file);
            worst = WorstWhile(game, [&] { return loaded; }, frames);
        } else {
            const auto sprite = Sprite::FromBytes(file, "beside");
            if (!sprite) return state.SkipWithError("The picture was refused by its header");
            cover->AddComponent<Image>()->SetSprite(sprite);
            const Texture& texture = *sprite->GetTexture();
            worst = WorstWhile(game, [&] { return texture.Revision() > 0 || !texture.Refusal().empty(); }, frames);
            state.counters["refused"] = texture.Refusal().empty() ? 0 : 1;
        }
    }
    state.counters["worst_ms"] = 1000 * worst.wall;
    state.counters["idle_worst_ms"] = 1000 * idle.wall;
    // The main thread's own share, which other work on the machine hardly disturbs.
    state.counters["thread_worst_ms"] = 1000 * worst.thread;
    state.counters["idle_thread_worst_ms"] = 1000 * idle.thread;
    state.counters["frames"] = frames;
    state.counters["file_kb"] = static_cast<double>(file.size()) / 1000;
}

std::string PngOfZeros() {
    return PictureFiles::Png(PictureFiles::Plain(kLargest, kLargest, 0));
}
std::string LosslessWebp() {
    return PictureFiles::LosslessWebp(PictureFiles::Plain(kLargest, kLargest, 0x000000FF));
}
std::string JpegOf2000Scans() {
    return PictureFiles::ProgressiveJpeg(PictureFiles::Plain(kLargest, kLargest, 0x000000FF), 2000);
}

void AsFile(benchmark::internal::Benchmark* file) {
    file->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK_CAPTURE(FramesBesideDecoding, Png, &PngOfZeros, false)->Apply(AsFile);
BENCHMARK_CAPTURE(FramesBesideDecoding, Webp, &LosslessWebp, false)->Apply(AsFile);
BENCHMARK_CAPTURE(FramesBesideDecoding, Jpeg, &JpegOf2000Scans, false)->Apply(AsFile);
BENCHMARK_CAPTURE(FramesBesideDecoding, LongPage, &PageOfAMegabyte, true)->Apply(AsFile);
BENCHMARK_CAPTURE(FramesBesideDecoding, BacktrackingPage, &BacktrackingPage, true)->Apply(AsFile);

}  // namespace
