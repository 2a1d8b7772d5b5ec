// Long request bodies and held connections at the local server: reading a body takes time in proportion to its
// length, and neither keeps another caller waiting. Anyone can send one, since even the sign-in reads its body before
// it refuses it.
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "BusyServer.h"

namespace {

/// `{"events":[{},{},…]}` of about that many bytes. The route refuses a batch of more than 100, but only once it has
/// read the body.
std::string ListBody(std::size_t bytes) {
    std::string body = R"({"events":[{})";
    while (body.size() + 5 < bytes) body += ",{}";
    return body + "]}";
}

/// True when the server answered as it should: a long list is refused as too long.
bool PostList(const BusyServer& server, const std::string& body) {
    return server.Post("analytics/events", body) == 400;
}

/// Each of the server's threads makes room for a long body's tree the first time it reads one, which a server soon has
/// done. Two for each of its threads, which is more than the analytics route's own.
void WarmUp(const BusyServer& server, const std::string& body) {
    constexpr int kThreadsAndMore = 24;
    for (int round = 0; round < kThreadsAndMore; ++round) PostList(server, body);
}

/// From the first byte sent to the refusal, for 48 KB and 480 KB. The aim: ten times the length takes at most twelve
/// times as long.
void ServerListBody(benchmark::State& state) {
    BusyServer server;
    const std::string body = ListBody(static_cast<std::size_t>(state.range(0)) * 1000);
    WarmUp(server, body);
    for ([[maybe_unused]] auto iteration : state) {
        if (!server.IsReady() || !PostList(server, body)) state.SkipWithError("the server did not refuse the list");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * body.size()));
}

BENCHMARK(ServerListBody)->Arg(48)->Arg(480)->Unit(benchmark::kMillisecond)->UseRealTime();

/// Another caller's `GET settings`, sent again and again while a 480 KB list is read, against the same request on an
/// idle server. The aim: within a few milliseconds of the idle time, at its worst.
void ServerSettingsBesideAListBody(benchmark::State& state) {
    BusyServer server;
    const std::string body = ListBody(480'000);
    WarmUp(server, body);
    const std::vector<double> idle = server.TimeIdleSettings();

    std::vector<double> beside;
    bool isAnswered = server.IsReady();
    for ([[maybe_unused]] auto iteration : state) {
        std::atomic<bool> isPosting = true;
        bool isRefused = false;
        std::thread poster([&] {
            isRefused = PostList(server, body);
            isPosting = false;
        });
        while (isPosting) beside.push_back(server.TimeSettings());
        poster.join();
        isAnswered = isAnswered && isRefused;
    }

    if (!isAnswered) {
        state.SkipWithError("the server did not refuse a list");
        return;
    }
    if (ReportSettingsTimes(state, idle, beside)) state.counters["beside_count"] = static_cast<double>(beside.size());
}

BENCHMARK(ServerSettingsBesideAListBody)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

/// Connections that a careless or hostile program holds open: some send nothing, the others a byte of a request that
/// never ends, every 200 ms. Any that the server lets go is opened again, so that there are always as many.
class HeldConnections {
public:
    HeldConnections(int port, int idle, int trickling)
        : port(port),
          held(port, idle + trickling),
          idleCount(idle),
          keeper([this](const auto& isStopping) { Keep(isStopping); }) {}

private:
    void Keep(const std::atomic<bool>& isStopping) {
        constexpr std::string_view kStart = "GET /games/lumbrixdawnway/v1/settings HTTP/1.1\r\nX-Slow: ";
        for (std::size_t round = 0; !isStopping; ++round) {
            for (std::size_t index = 0; index < held.sockets.size(); ++index) {
                int& socket = held.sockets[index];
                pollfd watched{socket, POLLIN, 0};
                bool isLost = poll(&watched, 1, 0) != 0;  // Only ever an answer or a hang-up.
                if (!isLost && index >= idleCount) {
                    const char byte = round < kStart.size() ? kStart[round] : 'x';
                    isLost = send(socket, &byte, 1, MSG_NOSIGNAL) != 1;
                }
                if (isLost) {
                    close(socket);
                    socket = OpenLoopback(port);
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    }

    int port;
    HeldSockets held;
    std::size_t idleCount;
    LoadThread keeper;
};

/// Another caller's `GET settings` beside 200 idle and 50 trickling connections, against the same request on an idle
/// server. The aim: within a few milliseconds of the idle time, at its worst.
void ServerSettingsBesideHeldConnections(benchmark::State& state) {
    BusyServer server;
    const std::vector<double> idle = server.TimeIdleSettings();

    const HeldConnections held(server.Port(), 200, 50);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));  // For every trickler to have begun its request.
    // Both ends of every held connection are in this process, whose table of descriptors the next request takes past
    // 512: the kernel makes that wait some 20 ms, once, which is not the server's doing.
    for (int round = 0; round < 10; ++round) server.TimeSettings();
    std::vector<double> beside;
    for ([[maybe_unused]] auto iteration : state) beside.push_back(server.TimeSettings());

    ReportSettingsTimes(state, idle, beside);
}

BENCHMARK(ServerSettingsBesideHeldConnections)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5000);

}  // namespace
