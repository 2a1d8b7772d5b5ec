#include "engine/scene/Application.h"

#include <algorithm>
#include <bit>

#include "engine/core/RunState.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tween/TweenRunner.h"

namespace Engine {

namespace {

/// A longer frame counts as this long in game time, which bounds its fixed steps.
constexpr float kLongestFrame = 0.25f;

struct CurrentApplication {
    Application* application = nullptr;
};

std::uint64_t UnpredictableSeed() {
    std::array<std::uint8_t, sizeof(std::uint64_t)> bytes{};
    Random::FillSecret(bytes);
    return std::bit_cast<std::uint64_t>(bytes);
}

}  // namespace

Application::Application(ApplicationSettings chosen) : settings(std::move(chosen)), run(std::make_unique<RunState>()) {
    if (RunState::current) throw std::logic_error("Another application is still running");
    run->clock.gameSeconds = run->clock.realSeconds = settings.startSeconds;
    run->utcClock = settings.utcClock;
    run->logSink = settings.logSink;
    run->random = RandomStream(settings.seed ? *settings.seed : UnpredictableSeed());
    RunState::current = run.get();
    Shared<CurrentApplication>().application = this;
    // Made first, and so dropped last: every other system may lean on these as it goes.
    Shared<World>();
    Shared<Scheduler>();
    Shared<TweenRunner>();
    if (!Files::MakePrivateFolder(settings.dataFolder)) Log::Error("Cannot make the folder {}", settings.dataFolder);
}

Application::~Application() {
    // Letting go of one thing runs code that may make another: a scope guard in a freed task starts a fade, say.
    const auto destroyNodes = [] { return FindShared<World>() && Shared<World>().DestroyRoots(true); };
    while (destroyNodes() || Detail::PromiseBase::StopAll() || run->DropShared()) {
    }
    RunState::current = nullptr;
}

Application& Application::Current() {
    return *Shared<CurrentApplication>().application;
}

void Application::Start(const Startup& startup) {
    for (const auto& hook : startup.beforeSplash) Guarded(hook);
    for (const auto& hook : startup.beforeFirstScene) Guarded(hook);
    if (startup.firstScene.empty()) return;
    Scenes::Load(startup.firstScene);
    // There is no earlier scene to show meanwhile: read it and activate it now.
    Shared<SceneLoader>().Advance();
    Shared<SceneLoader>().Advance();
}

void Application::RunFrame(float realSeconds, bool draw) {
    auto& clock = run->clock;
    ++clock.frame;
    clock.realDelta = realSeconds;
    clock.realSeconds += realSeconds;
    clock.delta = std::min(realSeconds, kLongestFrame) * clock.scale;
    clock.gameSeconds += clock.delta;
    clock.backlog += clock.delta;

    World& world = Shared<World>();
    Scheduler& scheduler = Shared<Scheduler>();
    Shared<SceneLoader>().Advance();
    RunPhase(EPhase::Input);
    // The scale is read anew for each step: a pause takes hold in the step that asks for it.
    while (clock.backlog >= Time::kFixedDelta && clock.scale > 0) RunFixedStep();
    world.Update(EUpdate::Plain);
    if (auto* http = FindShared<HttpClient>()) http->DeliverReplies();
    scheduler.RunTimers();
    Shared<TweenRunner>().Advance();
    RunPhase(EPhase::Animation);
    world.Update(EUpdate::Late);
    RunPhase(EPhase::Presentation);
    if (draw) RunPhase(EPhase::Draw);
    scheduler.RunEndOfFrameWaits();
    world.DestroyRequested();
}

void Application::RunFixedStep() {
    run->clock.backlog -= Time::kFixedDelta;
    run->clock.inFixedStep = true;
    Shared<World>().Update(EUpdate::Fixed);
    RunPhase(EPhase::Physics);
    Shared<Scheduler>().RunFixedStepWaits();
    run->clock.inFixedStep = false;
}

void Application::AddStep(EPhase phase, std::function<void()> step) {
    steps[static_cast<std::size_t>(phase)].push_back(std::move(step));
}

void Application::RunPhase(EPhase phase) {
    // By index, since a step may bring another system into being.
    const auto& list = steps[static_cast<std::size_t>(phase)];
    for (std::size_t index = 0; index < list.size(); ++index) Guarded(list[index]);
}

void Application::SetFocused(bool value) {
    if (std::exchange(focused, value) == value) return;
    Shared<World>().Broadcast([value](Component& component) { component.OnFocus(value); });
    focusChanged.Raise(value);
}

void Application::SetPaused(bool value) {
    if (std::exchange(paused, value) == value) return;
    Shared<World>().Broadcast([value](Component& component) { component.OnPause(value); });
    pauseChanged.Raise(value);
    if (paused) Preferences::Save();
}

void Application::DeliverQuit() {
    if (std::exchange(quitDelivered, true)) return;
    Shared<World>().Broadcast([](Component& component) { component.OnQuit(); });
    quitting.Raise();
    Preferences::Save();
}

}  // namespace Engine
