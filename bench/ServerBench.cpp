// How long the local server takes to be ready: the game waits for it on every start, and so does every test.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>

#include "server/LocalServer.h"
#include "support/TemporaryFolder.h"

namespace {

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

}  // namespace
