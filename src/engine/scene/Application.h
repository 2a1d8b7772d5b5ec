/// One run of the engine. It owns every node, task and piece of shared state; the window's loop and the test harness
/// both do no more than call `RunFrame`. One exists at a time, on one thread.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "engine/core/Utc.h"

namespace Engine {

struct RunState;

/// Where the engine's systems join the frame, in the order in which these come round.
enum class EPhase {
    Input,
    /// In every fixed step, after the components' callbacks.
    Physics,
    /// After updates, tasks and tweens.
    Animation,
    /// After the late updates: layout, particles, sound.
    Presentation,
    /// Only in a frame that is drawn.
    Draw,
};

struct ApplicationSettings {
    std::string productName = "Lumbrix Dawnway";
    std::string version;
    bool developmentBuild = false;
    /// The player's own folder; made, for its owner alone, if it is missing.
    std::string dataFolder;
    /// Searched for assets; the first to have an address wins.
    std::vector<std::string> assetFolders;
    /// Unpredictable when absent. With one, what is begun on a worker thread is waited for where it is taken, rather
    /// than taken by whichever frame finds it done, so that the same seed and calls give the same run.
    std::optional<std::uint64_t> seed;
    /// What game time and real time start from.
    double startSeconds = 0;
    /// The system's clock, and standard error, when absent.
    std::function<UtcTime()> utcClock;
    LogSink logSink;
    /// False in tests and tools, which open no window and no sound device.
    bool usesDevices = false;
};

/// The game's part of starting up.
struct Startup {
    std::vector<std::function<void()>> beforeSplash;
    std::vector<std::function<void()>> beforeFirstScene;
    std::string firstScene;
};

class Application {
public:
    explicit Application(ApplicationSettings settings);
    Application(const Application&) = delete;
    /// Destroys everything without delivering quit, as a kill would: `DeliverQuit` is the orderly way out.
    ~Application();

    static Application& Current();
    const ApplicationSettings& Settings() const { return settings; }

    /// Runs the hooks and loads the first scene.
    void Start(const Startup& startup);
    void RunFrame(float realSeconds, bool draw = false);
    /// For a system to call when it is first made.
    void AddStep(EPhase phase, std::function<void()> step);

    /// Asks whoever runs the frames to stop.
    void Quit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }

    // What the platform tells the application. Each reaches the active components, then the event below.

    void SetFocused(bool value);
    void SetPaused(bool value);
    /// Once; then flushes the preferences.
    void DeliverQuit();
    bool IsPaused() const { return paused; }

    Event<bool> focusChanged;
    Event<bool> pauseChanged;
    Event<> quitting;
    Event<const std::string&> deepLinkActivated;

    int targetFrameRate = 60;

private:
    void RunFixedStep();
    void RunPhase(EPhase phase);

    ApplicationSettings settings;
    std::unique_ptr<RunState> run;
    std::array<std::deque<std::function<void()>>, static_cast<std::size_t>(EPhase::Draw) + 1> steps;
    bool focused = true;
    bool paused = false;
    bool quitRequested = false;
    bool quitDelivered = false;
};

}  // namespace Engine
