/// The walk from start-up to the world map, by taps. Each step throws `std::runtime_error` when it gets stuck.
///
///     GameHarness game;
///     HomeWalk(game).ToHome();
#pragma once

#include "support/engine/UIDriver.h"
#include "support/game/GameHarness.h"

class HomeWalk {
public:
    explicit HomeWalk(GameHarness& game) : game(game), ui(game) {}

    /// From anywhere on the way, the world map included: signs in as a guest unless someone is signed in, accepts both
    /// pages, starts, and closes the news.
    void ToHome();
    /// On through the home screen, unless the world map is there already.
    void ToWorldMap();
    /// Has the local server give the player every hero, weapon, stage and mode, and reloads the content if any is held.
    void GrantAll();

    /// Runs frames until the overlay has been down for a moment.
    void Settle();

private:
    GameHarness& game;
    UIDriver ui;
};
