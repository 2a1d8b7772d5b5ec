/// What `dawnway-drive` runs: a line goes in, and a line of JSON comes out. A command is added from any file in this
/// folder, and so is a part of the answer to "state":
///
///     DRIVE_COMMAND("advance SECONDS", [](DriveSession& session, const DriveWords& words, DriveAnswer&) {
///         session.game.Advance(words.Number(0));
///     });
///     DRIVE_STATE([](DriveAnswer& state) { state["timeScale"] = Engine::Time::Scale(); });
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/scene/Registration.h"
#include "support/engine/UIDriver.h"
#include "support/game/GameHarness.h"
#include "support/game/drive/DriveWords.h"

/// The usage gives the name and how many words may follow: one in [brackets] is optional, and "..." allows any more.
/// The command fails by throwing.
#define DRIVE_COMMAND(usage, ...) \
    [[maybe_unused]] static const bool ENGINE_JOIN(kCommand, __COUNTER__) = DriveSession::AddCommand(usage, __VA_ARGS__)
#define DRIVE_STATE(...) \
    [[maybe_unused]] static const bool ENGINE_JOIN(kState, __COUNTER__) = DriveSession::AddState(__VA_ARGS__)

using DriveAnswer = nlohmann::ordered_json;

class DriveSession {
public:
    using Command = void (*)(DriveSession&, const DriveWords&, DriveAnswer&);
    using StateReporter = void (*)(DriveAnswer&);

    explicit DriveSession(GameHarness& game) : game(game), ui(game) {}

    static bool AddCommand(std::string_view usage, Command command);
    static bool AddState(StateReporter reporter);
    /// One command a line.
    static std::string Usage();

    /// Never throws: a failure is {"ok": false, "error": "..."}.
    DriveAnswer Run(std::string_view line);
    static void ReportState(DriveAnswer& state);
    bool AnyFailed() const { return anyFailed; }

    GameHarness& game;
    UIDriver ui;
    /// How much of the game's log the "log" command has given out.
    std::size_t linesReported = 0;

private:
    bool anyFailed = false;
};
