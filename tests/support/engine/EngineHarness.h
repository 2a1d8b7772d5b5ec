/// A real `Application` without a window: a virtual clock that starts at 100 s and runs frames of 1/60 s as fast as it
/// can, a seeded generator, a temporary data folder and a captured log. The same seed and calls give the same run.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Application.h"
#include "engine/scene/Node.h"
#include "engine/tasks/Task.h"
#include "support/TemporaryFolder.h"

struct HarnessOptions {
    std::uint64_t seed = 1;
    /// A temporary one when empty.
    std::string dataFolder;
    bool developmentBuild = true;
    /// Files that exist for this run only, by their path under assets/: {"templates/Probe.json", "{}"}. They come
    /// before tests/assets, which comes before the game's own.
    std::vector<std::pair<std::string, std::string>> assets;
    /// Off for a test of transfers that really stall.
    bool lockstepHttp = true;
    /// Off for a run like the player's: without a seed, and with frames that last as long as they say, so that work on
    /// worker threads arrives as many frames later as it would in the game.
    bool predictable = true;
};

struct LogLine {
    Engine::ELogLevel level;
    std::string text;
};

class EngineHarness {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;

    explicit EngineHarness(HarnessOptions options = {});
    virtual ~EngineHarness();

    Engine::Application& App() { return *application; }
    const std::string& DataFolder() const { return options.dataFolder; }
    /// Drops the application, as a kill would unless quit was delivered, and makes another on the same data folder.
    virtual void Restart();

    void Frame(float seconds = kFrameSeconds, bool draw = false);
    void Frames(int count);
    void Advance(float seconds);
    /// False when the time ran out first.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 30);

    /// Runs frames until the task is done, and gives its result or its exception.
    template <class T>
    T Await(const Engine::Task<T>& task, float seconds = 60) {
        if (!RunUntil([&] { return task.IsDone(); }, seconds)) throw std::runtime_error("The task never finished");
        return task.Get();
    }

    /// Instantiates a template; throws when it cannot be loaded.
    static Engine::Ref<Engine::Node> Spawn(std::string_view address, Engine::Node* parent = nullptr);

    /// The virtual calendar. Safe to call from any thread.
    Engine::UtcTime UtcNow() const { return Engine::UtcTime(std::chrono::milliseconds(utcMicroseconds / 1000)); }
    /// Moves the calendar on without running frames, as time does while the game is closed or asleep.
    void SkipCalendar(double seconds);
    /// Holds back the next reply to an address that contains `route`, for that long on the virtual clock.
    void DelayNextReply(std::string method, std::string route, float seconds);

    bool Logged(std::string_view part) const;
    /// The errors and exceptions so far.
    std::vector<std::string> Errors() const;
    /// Everything logged, across restarts. With DAWNWAY_LOG=1 in the environment it is printed too.
    std::vector<LogLine> log;

protected:
    /// For a subclass whose members must outlive the application.
    void Stop() { application.reset(); }

private:
    struct Delay {
        std::string method;
        std::string route;
        float seconds;
    };

    void Launch();

    HarnessOptions options;
    TemporaryFolder scratch;
    std::vector<Delay> delays;
    std::atomic<std::int64_t> utcMicroseconds;
    std::unique_ptr<Engine::Application> application;
};
