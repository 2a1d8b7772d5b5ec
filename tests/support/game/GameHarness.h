/// The real game as a development build, and the real local server on the same virtual calendar.
#pragma once

#include <memory>
#include <string>

#include "app/Game.h"
#include "server/LocalServer.h"
#include "support/engine/EngineHarness.h"

struct GameOptions {
    HarnessOptions engine;
    /// Empty runs only the start-up hooks.
    std::string firstScene = kBootScene;
    /// When given, no local server is started.
    ServiceAddresses addresses;
};

class GameHarness : public EngineHarness {
public:
    explicit GameHarness(GameOptions options = {});
    ~GameHarness() override;

    /// The server runs on, with all that it has recorded.
    void Restart() override;

    /// Its request log is on. Throws when the game talks to another backend.
    Server::LocalServer& Backend();

private:
    GameOptions options;
    std::unique_ptr<Server::LocalServer> server;
};
