// The engine's core: what a frame, a task, a tween and a spawn cost.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/scene/Registration.h"
#include "engine/tween/Tween.h"
#include "support/engine/EngineHarness.h"

using namespace Engine;

namespace {

// Its task and its update each do no more than add one to `turns`, so nearly all the time measured
// is the engine's.
class Busy : public Component {
public:
    static void Describe(Fields<Busy>& fields) { fields.Add("turns", &Busy::turns).Add("next", &Busy::next); }

    Task<> Loop() {
        for (;; ++turns) co_await Wait::NextFrame();
    }
    void OnUpdate() override { ++turns; }

private:
    int turns = 0;
    Ref<Node> next;
};

ENGINE_COMPONENT(Busy);

// The run with no nodes gives the bare frame, to be subtracted from the run with 10'000.
void FrameWithInactiveNodes(benchmark::State& state) {
    EngineHarness harness;
    for (int index = 0; index < state.range(); ++index) {
        Node::Create("Idle")->AddComponent<Busy>()->GetNode()->SetActive(false);
    }
    for (auto _ : state) harness.Frame();
}
BENCHMARK(FrameWithInactiveNodes)->Arg(0)->Arg(10'000);

void TasksAndTweens(benchmark::State& state) {
    EngineHarness harness;
    for (int index = 0; index < state.range(); ++index) {
        const auto busy = Node::Create("Busy")->AddComponent<Busy>();
        busy->Loop().Forget();
        // Looping forever keeps the load constant: a tween that ended after its one second would
        // leave later iterations with less to do. The nodes also stay active, so `OnUpdate` is
        // timed along with the task and the tween.
        Tween::Move(busy->GetNode(), kOne, 1).Loops(Tween::kForever, ELoop::Yoyo);
    }
    for (auto _ : state) harness.Frame();
}
BENCHMARK(TasksAndTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);

/// Includes destroying the copy. The template's file is gone before the first copy, which would fail if it read it.
void InstantiateTwentyNodes(benchmark::State& state) {
    std::string children;
    for (int index = 1; index < 20; ++index) {
        // Writes N1 to N19, which with the root make twenty nodes. Only N1 goes without a leading
        // comma, and each `next` names N1, its own included, so every copy has 19 references to
        // resolve.
        children += fmt::format(R"({}"N{}": {{"Busy": {{"next": "N1"}}}})", index > 1 ? "," : "", index);
    }
    EngineHarness harness({.assets = {{"templates/Twenty.json", R"({"children": {)" + children + "}}"}}});
    const auto original = Assets::Require<Node>("Twenty");
    std::filesystem::remove(Assets::Find("templates", "Twenty")->path);
    for (auto _ : state) {
        original->Instantiate()->Destroy();
        // This frame is timed too, so the result holds a frame's own cost besides the copy's.
        harness.Frame();
    }
}
BENCHMARK(InstantiateTwentyNodes)->Unit(benchmark::kMicrosecond);

}  // namespace
