// The game as a player meets it: from start-up, by taps, through whole battles. The hero cannot be hurt, so that every
// battle lasts, and the autoplayer's own thinking is counted as the game's.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>

#include "Stopwatch.h"
#include "content/session/GameDataService.h"
#include "engine/audio/Mixer.h"
#include "engine/platform/InstanceLink.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "support/game/Autoplayer.h"
#include "support/game/BattleHarness.h"
#include "support/game/HomeWalk.h"

using namespace Engine;

namespace {

constexpr float kLongerThanAnyMission = 1800;

/// Someone at a game that has just started, at the size of a new window.
class Player {
public:
    Player() {
        Screen::SetSize(1280, 720);
        Shared<Graphics>().smoothCaptures = false;
        Mixer::OpenLoopback(44100);
    }

    /// To the home screen, owning everything.
    void SignIn() {
        walk.ToHome();
        walk.GrantAll();
    }

    void Choose(int stage) {
        walk.ToWorldMap();
        ui.Tap(fmt::format("Stage{}", stage));
        walk.Settle();
        if (Orbisvale::BattleController::GameData().SelectedGameMode != Orbisvale::EGameMode::Mission) ui.Tap("Mode");
    }

    void Deploy() {
        ui.Tap("Deploy");
        BattleHarness::WaitForBattle(game);
        BattleHarness::Hero().canBeDamaged = false;
    }

    /// True when the battle is over.
    bool Play(float seconds) { return autoplayer.Play(seconds); }

    /// Until no card is waiting to be chosen.
    void PlayOn() {
        while (Time::Scale() == 0 && !Play(0.5f)) {
        }
    }

    void GoHome() {
        PlayOn();
        if (!BattleHarness::Battle().IsGameOver) BattleHarness::Battle().TerminateBattle().Forget();
        game.RunUntil([] { return UIDriver::CanTap("Home"); });
        ui.Tap("Home");
        walk.ToHome();
        // Only the harness keeps these.
        game.log.clear();
        game.Backend().TakeRequests();
    }

    GameHarness game;
    UIDriver ui{game};
    HomeWalk walk{game};

private:
    Autoplayer autoplayer{game};
};

/// The wall time of a frame with its picture, which is read back so that the renderer's threads have finished.
double DrawnFrameSeconds(EngineHarness& game) {
    const double start = WallSeconds();
    game.Frame();
    benchmark::DoNotOptimize(Shared<Graphics>().Capture());
    return WallSeconds() - start;
}

/// The benchmark's loop over drawn frames. Its processor time adds up the software renderer's threads.
void MeasureDrawnFrames(benchmark::State& state, EngineHarness& game) {
    std::vector<double> frames;
    FrameStatistics most;
    for (auto _ : state) {
        frames.push_back(DrawnFrameSeconds(game));
        const FrameStatistics& frame = Shared<Graphics>().LastFrame();
        most = {std::max(most.drawCalls, frame.drawCalls), std::max(most.triangles, frame.triangles)};
    }
    state.counters["median_ms"] = PercentileMs(frames, 0.5);
    state.counters["draws"] = most.drawCalls;
    state.counters["triangles"] = most.triangles;
}

/// A whole mission on that stage, without drawing. "speed" is in multiples of real time.
void Mission(benchmark::State& state) {
    std::vector<double> frames;
    double frameStart = 0;
    Player player;
    player.SignIn();
    player.Choose(static_cast<int>(state.range(0)));
    player.Deploy();
    frameStart = ThreadSeconds();
    player.game.App().AddStep(EPhase::Input, [&] {
        const double now = ThreadSeconds();
        frames.push_back(now - std::exchange(frameStart, now));
    });
    for (auto _ : state) player.Play(kLongerThanAnyMission);
    state.counters["speed"] = {BattleHarness::Battle().TotalPlayTime(), benchmark::Counter::kIsRate};
    state.counters["p999_ms"] = PercentileMs(frames, 0.999);
    state.counters["worst_ms"] = PercentileMs(frames, 1);
}
BENCHMARK(Mission)->Arg(1)->Arg(3)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Two seconds of a fight late on the last stage, from a moment when the field is full.
void Frame720p(benchmark::State& state) {
    constexpr int kFullField = 18;
    Player player;
    player.SignIn();
    player.Choose(3);
    player.Deploy();
    while (BattleHarness::Battle().TotalPlayTime() < 360 || Time::Scale() == 0 ||
           BattleHarness::Enemies().CurrentEnemiesCount() < kFullField) {
        if (player.Play(0.5f)) return state.SkipWithError("The battle ended before the field was full");
    }
    state.counters["enemies"] = BattleHarness::Enemies().CurrentEnemiesCount();
    DrawnFrameSeconds(player.game);
    MeasureDrawnFrames(state, player.game);
}
BENCHMARK(Frame720p)->Iterations(120)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

/// What first uses cost the main thread while it draws: pictures to decode, glyphs to bake, shaders to compile. One
/// frame in each second of a mission is drawn, so each bears a whole second's first uses.
void FirstUses(benchmark::State& state) {
    Player player;
    player.SignIn();
    player.Choose(1);
    player.Deploy();
    DrawnFrameSeconds(player.game);
    std::vector<double> draws;
    for (auto _ : state) {
        while (!player.Play(1)) {
            const double start = ThreadSeconds();
            Shared<Graphics>().Capture();
            draws.push_back(ThreadSeconds() - start);
        }
    }
    state.counters["median_ms"] = PercentileMs(draws, 0.5);
    state.counters["worst_ms"] = PercentileMs(draws, 1);
}
BENCHMARK(FirstUses)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The menu that one tap on the home screen opens. "first_ms" is the main thread's time for its first picture.
void Menu720p(benchmark::State& state, std::string_view button) {
    Player player;
    player.SignIn();
    DrawnFrameSeconds(player.game);
    if (!button.empty()) player.ui.Tap(button);
    player.game.Advance(2);
    const double start = ThreadSeconds();
    DrawnFrameSeconds(player.game);
    state.counters["first_ms"] = 1000 * (ThreadSeconds() - start);
    MeasureDrawnFrames(state, player.game);
}
void AsMenu(benchmark::internal::Benchmark* menu) {
    menu->Iterations(30)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
}
BENCHMARK_CAPTURE(Menu720p, Home, "")->Apply(AsMenu);
BENCHMARK_CAPTURE(Menu720p, WorldMap, "Play")->Apply(AsMenu);
BENCHMARK_CAPTURE(Menu720p, Roster, "Heroes")->Apply(AsMenu);
BENCHMARK_CAPTURE(Menu720p, Settings, "Settings")->Apply(AsMenu);

/// From the tap to the first step and its picture, in a run that has had no battle yet. Fades pass at no cost.
void FirstDeploy(benchmark::State& state) {
    Player player;
    player.SignIn();
    player.Choose(1);
    DrawnFrameSeconds(player.game);
    for (auto _ : state) {
        player.Deploy();
        DrawnFrameSeconds(player.game);
    }
}
BENCHMARK(FirstDeploy)->Iterations(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

/// One of the process's memory figures, as the kernel names it.
double Megabytes(std::string_view name) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != name;) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

/// Twenty battles in a real window, round the stages, with the menus in between. The first three are whole missions,
/// and the rest are left after 40 s. The figures are the whole process's, so run this case alone.
void TwentyBattles(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) return state.SkipWithError("This needs a display: run it under xvfb-run");
    Player player;
    const auto link = InstanceLink::Claim(player.game.DataFolder());
    const Window window(player.game.App(), *link);
    const auto draw = [&] {
        player.game.Frame(EngineHarness::kFrameSeconds, /*draw=*/true);
        window.Present();
    };
    player.ui.Wait("Login/Guest");
    draw();
    player.SignIn();
    player.ui.Tap("Heroes");
    player.game.Advance(2);
    draw();
    player.ui.Tap("Back");
    player.walk.ToHome();

    int battle = 0;
    double afterFive = 0;
    for (auto _ : state) {
        draw();
        player.Choose(battle % 3 + 1);
        draw();
        player.Deploy();
        for (int look = 0; (battle < 3 || look < 4) && !player.Play(10); ++look) draw();
        player.GoHome();
        if (++battle == 5) afterFive = Megabytes("VmRSS:");
    }
    state.counters["peak_mb"] = Megabytes("VmHWM:");
    state.counters["growth_percent"] = 100 * (Megabytes("VmRSS:") / afterFive - 1);
}
BENCHMARK(TwentyBattles)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
