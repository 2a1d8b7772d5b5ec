/// A local server with a signed-in guest, over real loopback HTTP, for the cases that time one request beside others.
#pragma once

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <deque>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "Stopwatch.h"
#include "server/LocalServer.h"
#include "support/TemporaryFolder.h"

class BusyServer {
public:
    BusyServer() : server(OptionsIn(scratch)) {
        const auto reply = Connect().Post(Route("auth/guest"), R"({"guestSecret":")" + std::string(43, 'g') + "\"}",
                                          "application/json");
        if (reply && reply->status == 200) {
            token = nlohmann::json::parse(reply->body).at("data").at("accessToken");
        }
    }

    bool IsReady() const { return !token.empty(); }
    int Port() const { return server.Port(); }

    /// The status of the guest's post, 0 when no reply came.
    int Post(const std::string& route, const std::string& body) const {
        const auto reply =
            Connect().Post(Route(route), {{"Authorization", "Bearer " + token}}, body, "application/json");
        return reply ? reply->status : 0;
    }

    /// The time, in seconds, that the server took to give the settings to a caller without a bearer.
    double TimeSettings() const {
        const double start = WallSeconds();
        const auto reply = Connect().Get(Route("settings"));
        const double taken = WallSeconds() - start;
        return reply && reply->status == 200 ? taken : -1;
    }

    /// Enough samples of `TimeSettings` for a 99th percentile, while nothing else is asked.
    std::vector<double> TimeIdleSettings() const {
        constexpr int kSamples = 2000;
        std::vector<double> samples;
        for (int sample = 0; sample < kSamples && IsReady(); ++sample) samples.push_back(TimeSettings());
        return samples;
    }

    static std::string Route(const std::string& route) { return "/games/lumbrixdawnway/v1/" + route; }

private:
    static Server::Options OptionsIn(const TemporaryFolder& folder) {
        Server::Options options;
        options.dataFolder = folder.Path();
        return options;
    }

    httplib::Client Connect() const {
        httplib::Client client("127.0.0.1", server.Port());
        client.set_read_timeout(300);
        return client;
    }

    TemporaryFolder scratch;
    Server::LocalServer server;
    std::string token;
};

/// A connection to the port on loopback, or -1.
inline int OpenLoopback(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    return socket;
}

/// The loopback connections that a load holds, all closed when it is dropped.
class HeldSockets {
public:
    HeldSockets() = default;
    /// As many connections to the port.
    HeldSockets(int port, std::size_t count) {
        for (std::size_t opened = 0; opened < count; ++opened) sockets.push_back(OpenLoopback(port));
    }
    ~HeldSockets() {
        for (const int socket : sockets) close(socket);
    }
    HeldSockets(const HeldSockets&) = delete;
    HeldSockets& operator=(const HeldSockets&) = delete;

    std::deque<int> sockets;
};

/// A load's loop, on a thread of its own until this is dropped. A load declares it after all that the loop uses, so
/// that the loop has stopped before any of that goes.
class LoadThread {
public:
    explicit LoadThread(std::function<void(const std::atomic<bool>& isStopping)> loop)
        : thread([this, loop = std::move(loop)] { loop(isStopping); }) {}
    ~LoadThread() {
        isStopping = true;
        thread.join();
    }
    LoadThread(const LoadThread&) = delete;
    LoadThread& operator=(const LoadThread&) = delete;

private:
    std::atomic<bool> isStopping = false;
    std::thread thread;
};

/// The settings' times on an idle server and on a busy one, in seconds, as the counters that the table reads. False,
/// with the case marked, when a request went unanswered.
inline bool ReportSettingsTimes(benchmark::State& state, const std::vector<double>& idle,
                                const std::vector<double>& beside) {
    if (idle.empty() || beside.empty() || std::ranges::min(beside) < 0 || std::ranges::min(idle) < 0) {
        state.SkipWithError("a request went unanswered");
        return false;
    }
    state.counters["idle_ms"] = PercentileMs(idle, 0.5);
    state.counters["idle_p99_ms"] = PercentileMs(idle, 0.99);
    state.counters["beside_ms"] = PercentileMs(beside, 0.5);
    state.counters["beside_p99_ms"] = PercentileMs(beside, 0.99);
    state.counters["beside_worst_ms"] = PercentileMs(beside, 1);
    return true;
}
