// dawnway-server: the local backend and identity service on their own.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "server/LocalServer.h"

namespace {

/// The folder that the game uses too, so that both see the same players.
std::string DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') return fmt::format("{}/lumbrixdawnway", dataHome);
    const char* home = std::getenv("HOME");
    return fmt::format("{}/.local/share/lumbrixdawnway", home ? home : ".");
}

void Say(const std::string& line) {
    std::puts(line.c_str());
    std::fflush(stdout);
}

void ServeUntilInterrupted(const Server::Options& options) {
    // Blocked before any thread exists, so that all inherit the mask and the signal comes to this one.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const Server::LocalServer server(options);
    Say("listening on " + server.IdentityUrl());
    Say(fmt::format("play against it with: dawnway --api-url {} --identity-url {}", server.ApiUrl(),
                    server.IdentityUrl()));
    int signal = 0;
    sigwait(&stopSignals, &signal);
}

int Run(int argc, char** argv) {
    Server::Options options;
    options.dataFolder = DefaultDataFolder();
    options.announce = Say;

    CLI::App app("The backend and identity service of Lumbrix Dawnway, on this machine only.", "dawnway-server");
    app.add_option("--data-dir", options.dataFolder, "The player data folder; the server uses server/ in it")
        ->capture_default_str();
    app.add_option("--port", options.port, "The loopback port; 0 picks a free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    ServeUntilInterrupted(options);
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "dawnway-server: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
