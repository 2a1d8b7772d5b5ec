/*
 * Times three parts of the UI's work on one shared scene: a frame without drawing, a hit test and
 * the building of triangles. Each case builds its own `ButtonWall`, whose constructor lays the
 * scene out before the timed loop starts, so set-up stays out of the figures. The counters come
 * from the UI system and from one captured frame.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Shared.h"
#include "engine/platform/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Label.h"
#include "engine/ui/UISystem.h"
#include "support/engine/EngineHarness.h"

using namespace Engine;

namespace {

/// 300 elements at 1280 x 720: a grid of buttons, each a panel, one of four icons and a caption.
struct ButtonWall {
    ButtonWall() {
        Screen::SetSize(1280, 720);
        const Ref<Node> wall = EngineHarness::Spawn("Wall");
        for (int index = 0; index < 100; ++index) {
            const Ref<Node> button = EngineHarness::Spawn(kButtons[index % kButtons.size()], wall);
            // Overwritten on each pass, so after the loop this is the label of the last button,
            // "Entry 99".
            caption = Node::Create("Caption", button)->AddComponent<Label>();
            caption->SetText("Entry " + std::to_string(index));
        }
        harness.Frame();
    }

    // Taken in turn: button 5 gets 5 % 4 = 1, "Tick". The last three names must match the
    // templates that `harness` is given.
    static constexpr std::array kButtons{"Kit/BackButton", "Tick", "Next", "Cross"};

    static std::pair<std::string, std::string> IconButton(const std::string& name, const std::string& sprite) {
        return {"templates/" + name + ".json",
                R"({"extends": "Kit/IconButton", "children": {"Icon": {"Image": {"sprite": ")" + sprite + R"("}}}})"};
    }

    // Members are initialised in this order, so the harness exists before `ui` is looked up and is
    // destroyed after `caption` is released.
    EngineHarness harness{
        {.assets = {{"templates/Wall.json", R"({"Canvas": {}, "Grid": {"columns": 10, "cell": [0, 96], "gap": 8}})"},
                    IconButton("Tick", "Kit/Check"),
                    IconButton("Next", "Kit/Next"),
                    IconButton("Cross", "Kit/Close")}}};
    UISystem& ui = Shared<UISystem>();
    Ref<Label> caption;
};

/// A frame, not drawn, in which nothing changes (0) or one caption does (1).
void UIFrame(benchmark::State& state) {
    ButtonWall wall;
    // Read after the constructor's frame, so its layouts are not counted.
    const std::int64_t before = wall.ui.layoutCount;
    int tick = 0;
    for (auto _ : state) {
        // The number grows each time, so the text really differs from the last frame's.
        if (state.range(0) != 0) wall.caption->SetText(std::to_string(++tick));
        wall.harness.Frame();
    }
    state.counters["layouts"] = {static_cast<double>(wall.ui.layoutCount - before), benchmark::Counter::kAvgIterations};
}
BENCHMARK(UIFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void UIHitTest(benchmark::State& state) {
    ButtonWall wall;
    for (auto _ : state) benchmark::DoNotOptimize(wall.ui.HitTest({20, 700}));
}
BENCHMARK(UIHitTest)->Unit(benchmark::kMicrosecond);

/// Making the triangles, without drawing them. The counters are from one real frame.
void UIPaint(benchmark::State& state) {
    ButtonWall wall;
    Graphics& graphics = Shared<Graphics>();
    graphics.Capture();
    state.counters["drawCalls"] = graphics.LastFrame().drawCalls;
    state.counters["triangles"] = graphics.LastFrame().triangles;
    DrawList list;
    for (auto _ : state) {
        // One list serves all passes; without this it would grow with each.
        list.Clear();
        wall.ui.PaintScreen(list);
    }
}
BENCHMARK(UIPaint)->Unit(benchmark::kMicrosecond);

}  // namespace
