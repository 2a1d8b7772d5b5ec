/*
 * Starts the game on the engine harness, against a local server unless an API address was given.
 * The addresses in use are kept in options, so a restart reaches the same backend.
 */
#include "support/game/GameHarness.h"

GameHarness::GameHarness(GameOptions chosen) : EngineHarness(chosen.engine), options(std::move(chosen)) {
    // Only the API address decides; when it is empty, both addresses are replaced.
    if (options.addresses.api.empty()) {
        server = std::make_unique<Server::LocalServer>(
            Server::Options{.dataFolder = DataFolder(), .clock = [this] { return UtcNow(); }});
        server->RecordRequests();
        options.addresses = {server->ApiUrl(), server->IdentityUrl()};
    }
    StartGame(App(), options.addresses, options.firstScene, server ? server->StartNotice() : "");
}

GameHarness::~GameHarness() {
    // Must happen in this body: the server is a member and is destroyed right after it, while the
    // game still needs it until stopped.
    Stop();
}

void GameHarness::Restart() {
    EngineHarness::Restart();
    StartGame(App(), options.addresses, options.firstScene);
}

Server::LocalServer& GameHarness::Backend() {
    if (!server) throw std::runtime_error("The game is not talking to the local server");
    return *server;
}
