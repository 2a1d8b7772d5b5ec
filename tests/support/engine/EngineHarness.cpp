/*
 * Runs the whole Application inside a test, with time, randomness, files and network replies under
 * the test's control. The constructor writes the test's assets to a scratch folder and launches
 * the application, after which the test moves time on by calling the frame methods. They all end
 * in Frame, which advances the calendar and then the engine by the same amount. Log lines are
 * collected on the way, and Logged and Errors search them.
 */
#include "support/engine/EngineHarness.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "engine/assets/Assets.h"
#include "engine/core/Enum.h"
#include "engine/core/Text.h"
#include "engine/net/Http.h"
#include "engine/platform/Files.h"

using namespace Engine;

namespace {

constexpr double kStartSeconds = 100;
constexpr std::string_view kStartDate = "2026-12-01T12:00:00Z";

}  // namespace

EngineHarness::EngineHarness(HarnessOptions chosen)
    : options(std::move(chosen)), utcMicroseconds(ParseIso8601(kStartDate).value().time_since_epoch().count() * 1000) {
    // The data folder is settled and the assets are written before Launch, because the application
    // is given both folders when it is made.
    if (options.dataFolder.empty()) options.dataFolder = scratch.Path() + "/data";
    for (const auto& [name, bytes] : options.assets) scratch.Write("assets/" + name, bytes);
    Launch();
}

EngineHarness::~EngineHarness() = default;

// Options, calendar, log and scratch files belong to the harness and not to the application, so
// Launch leaves them as they are. The new application finds the data saved by the one before.
void EngineHarness::Restart() {
    Stop();
    Launch();
}

void EngineHarness::Launch() {
    const std::string programs = Files::ProgramFolder();
    const bool echo = std::getenv("DAWNWAY_LOG") != nullptr;
    // The seed goes up with each launch, so a restart gets different random numbers that are still
    // the same in every run. The clock and the log sink capture this harness, which must therefore
    // outlive the application.
    application = std::make_unique<Application>(ApplicationSettings{
        .version = "1.0.0",
        .developmentBuild = options.developmentBuild,
        .dataFolder = options.dataFolder,
        .assetFolders = {scratch.Path() + "/assets", programs + "/test-assets", programs + "/assets",
                         programs + "/baked"},
        .seed = options.predictable ? std::optional(options.seed++) : std::nullopt,
        .startSeconds = kStartSeconds,
        .utcClock = [this] { return UtcNow(); },
        .logSink =
            [this, echo](ELogLevel level, std::string_view text) {
                log.push_back({level, std::string(text)});
                if (echo) fmt::print(stderr, "{}: {}\n", EnumName(level), text);
            },
    });
    if (!options.lockstepHttp) return;
    Http::RunInLockstep([this](const HttpRequest& request) {
        // The first entry that fits is used up, so each one delays a single reply and two for the
        // same route apply in the order they were added. Its seconds are copied before erase
        // invalidates the iterator.
        const auto found = std::ranges::find_if(delays, [&](const Delay& delay) {
            return delay.method == request.method && Text::Contains(request.url, delay.route);
        });
        if (found == delays.end()) return 0.0f;
        const float seconds = found->seconds;
        delays.erase(found);
        return seconds;
    });
}

void EngineHarness::Frame(float seconds, bool draw) {
    // Back to back, frames would pass tens of seconds of game time while a worker reads one model.
    if (!options.predictable) std::this_thread::sleep_for(std::chrono::duration<float>(seconds));
    // The calendar moves first, so code that runs in the frame already reads the new time.
    SkipCalendar(seconds);
    application->RunFrame(seconds, draw);
}

void EngineHarness::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) Frame();
}

void EngineHarness::Advance(float seconds) {
    // Time is rounded to whole frames, so less than half a frame runs none.
    Frames(RoundToInt(seconds / kFrameSeconds));
}

bool EngineHarness::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and again after the last, so it can succeed
    // with no frame run, even when seconds is 0.
    for (int left = RoundToInt(seconds / kFrameSeconds); !condition(); --left) {
        if (left <= 0) return false;
        Frame();
    }
    return true;
}

Ref<Node> EngineHarness::Spawn(std::string_view address, Node* parent) {
    return Assets::Require<Node>(address)->Instantiate(parent);
}

void EngineHarness::SkipCalendar(double seconds) {
    // Whole microseconds keep many small steps from adding up to a rounding drift.
    utcMicroseconds += std::llround(seconds * 1e6);
}

void EngineHarness::DelayNextReply(std::string method, std::string route, float seconds) {
    delays.push_back({std::move(method), std::move(route), seconds});
}

bool EngineHarness::Logged(std::string_view part) const {
    return std::ranges::any_of(log, [&](const LogLine& line) { return Text::Contains(line.text, part); });
}

std::vector<std::string> EngineHarness::Errors() const {
    std::vector<std::string> errors;
    for (const LogLine& line : log) {
        if (line.level >= ELogLevel::Error) errors.push_back(line.text);
    }
    return errors;
}
