// How long the local server takes to be ready, which the game waits for on every start, and how long another caller's
// request takes beside callers that hold on to their connections or send analytics in bulk.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "BusyServer.h"
#include "server/LocalServer.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace std::chrono_literals;

/// The server answers from the moment its constructor returns. The aim is 200 ms.
void ServerStart(benchmark::State& state, bool isFirstRun) {
    const TemporaryFolder scratch;
    Server::Options options;
    options.dataFolder = scratch.Path();
    std::optional<Server::LocalServer> server(options);
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        server.reset();
        if (isFirstRun) std::filesystem::remove_all(options.dataFolder);
        state.ResumeTiming();
        server.emplace(options);
    }
}

BENCHMARK_CAPTURE(ServerStart, FirstRun, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(ServerStart, LaterRun, false)->Unit(benchmark::kMillisecond)->UseRealTime();

/// Callers that each send a whole request and then neither read the reply nor hang up, so many a second. Each lets
/// go after two seconds, long after the server has.
class LingeringCallers {
public:
    LingeringCallers(int port, int perSecond)
        : port(port),
          every(std::chrono::microseconds(1'000'000 / perSecond)),
          caller([this](const auto& isStopping) { Call(isStopping); }) {}

private:
    void Call(const std::atomic<bool>& isStopping) {
        const std::string request =
            fmt::format("GET /games/lumbrixdawnway/v1/settings HTTP/1.1\r\nHost: 127.0.0.1:{}\r\n\r\n", port);
        const std::size_t heldAtOnce = 2s / every;
        std::deque<int>& sockets = held.sockets;
        for (auto next = std::chrono::steady_clock::now(); !isStopping; next += every) {
            std::this_thread::sleep_until(next);
            const int socket = OpenLoopback(port);
            send(socket, request.data(), request.size(), MSG_NOSIGNAL);
            sockets.push_back(socket);
            if (sockets.size() > heldAtOnce) {
                close(sockets.front());
                sockets.pop_front();
            }
        }
    }

    int port;
    std::chrono::microseconds every;
    HeldSockets held;
    LoadThread caller;
};

/// Both ends of every connection are in this process, which needs more descriptors than a shell usually allows.
void AllowAllDescriptors() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

/// Another caller's `GET settings` on an idle server and beside a load that `startLoad` starts and its result stops, in
/// seconds. The machine is shared, and what else runs on it changes from second to second, so the two are sampled by
/// turns.
void TimeSettingsByTurns(benchmark::State& state, const BusyServer& server,
                         const std::function<std::shared_ptr<void>()>& startLoad) {
    constexpr int kTurns = 5;
    constexpr int kSamplesInATurn = 600;
    std::vector<double> idle;
    std::vector<double> beside;
    for ([[maybe_unused]] auto iteration : state) {
        for (int turn = 0; turn < kTurns && server.IsReady(); ++turn) {
            for (int sample = 0; sample < kSamplesInATurn; ++sample) idle.push_back(server.TimeSettings());
            const std::shared_ptr<void> load = startLoad();
            for (int sample = 0; sample < kSamplesInATurn; ++sample) beside.push_back(server.TimeSettings());
        }
    }
    ReportSettingsTimes(state, idle, beside);
}

/// Another caller's `GET settings` beside 300 callers a second that linger, against the same request on an idle
/// server. The aim: at most 5 ms more at the 99th percentile.
void ServerSettingsBesideLingeringCallers(benchmark::State& state) {
    AllowAllDescriptors();
    const BusyServer server;
    TimeSettingsByTurns(state, server, [&] {
        auto lingering = std::make_shared<LingeringCallers>(server.Port(), 300);
        std::this_thread::sleep_for(
            2500ms);  // For the first of them to have let go, and the server's places to be full.
        return lingering;
    });
}

BENCHMARK(ServerSettingsBesideLingeringCallers)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

/// The largest batch that the game sends: 100 events in a body just short of the server's 512 KiB, each new. Put
/// together by hand, so that the callers take little of the processors that the server shares with them.
std::string LargestBatch(int caller, int round) {
    const std::string padding(5000, 'p');
    std::string body = R"({"events":[)";
    for (int index = 0; index < 100; ++index) {
        body += fmt::format(R"({}{{"event_id":"{:08}-{:08}-{:04}","schema_version":1,"event_name":"screen_view",)"
                            R"("timestamp":"2027-01-15T08:00:00.000Z","properties":{{"padding":"{}"}}}})",
                            index == 0 ? "" : ",", caller, round, index, padding);
    }
    return body + "]}";
}

/// Callers that post the largest batches one after another, each as soon as the last is answered.
class AnalyticsCallers {
public:
    AnalyticsCallers(const BusyServer& server, int count) {
        for (int index = 0; index < count; ++index) {
            callers.emplace_back([this, &server, index] {
                for (int round = 0; !isStopping; ++round) {
                    if (server.Post("analytics/events", LargestBatch(index, round)) != 200) isFailing = true;
                    ++posted;
                }
            });
        }
    }
    ~AnalyticsCallers() {
        isStopping = true;
        callers.clear();
    }
    AnalyticsCallers(const AnalyticsCallers&) = delete;
    AnalyticsCallers& operator=(const AnalyticsCallers&) = delete;

    bool IsFailing() const { return isFailing; }
    int Posted() const { return posted; }

private:
    std::atomic<bool> isStopping = false;
    std::atomic<bool> isFailing = false;
    std::atomic<int> posted = 0;
    std::vector<std::jthread> callers;
};

/// Another caller's `GET settings` beside 12 callers of the largest analytics batches, against the same request on an
/// idle server. The aim: at most 5 ms more at the 99th percentile.
void ServerSettingsBesideAnalytics(benchmark::State& state) {
    const BusyServer server;
    bool isFailing = false;
    int posted = 0;
    TimeSettingsByTurns(state, server, [&] {
        const auto stop = [&](const AnalyticsCallers* analytics) {
            isFailing = isFailing || analytics->IsFailing();
            posted += analytics->Posted();
            delete analytics;  // NOLINT(cppcoreguidelines-owning-memory): the deleter of its shared pointer
        };
        std::shared_ptr<AnalyticsCallers> analytics(new AnalyticsCallers(server, 12), stop);
        while (analytics->Posted() < 24) std::this_thread::sleep_for(10ms);  // Each of the route's threads has begun.
        return analytics;
    });
    if (isFailing) state.SkipWithError("a batch was not kept");
    state.counters["batches"] = posted;
}

BENCHMARK(ServerSettingsBesideAnalytics)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
