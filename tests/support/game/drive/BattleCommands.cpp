/// The commands that play a battle, and its part of the state.
#include "battle/mode/GameModeController.h"
#include "support/game/Autoplayer.h"
#include "support/game/BattleHarness.h"
#include "support/game/drive/DriveSession.h"

using Orbisvale::BattleController;

DRIVE_COMMAND("autoplay [SECONDS]", [](DriveSession& session, const DriveWords& words, DriveAnswer&) {
    constexpr float kLongerThanAnyMission = 1800;
    if (!BattleController::Instance()) throw std::runtime_error("There is no battle to play");
    if (!Autoplayer(session.game).Play(words.Seconds(0, kLongerThanAnyMission))) return;

    // The result is known once the backend has answered.
    session.game.RunUntil([] { return !BattleController::Instance() || !BattleHarness::Battle().Result().empty(); });
});

DRIVE_STATE([](DriveAnswer& state) {
    const auto battle = BattleController::Instance();
    if (!battle || !battle->HasInitialize()) return;

    const std::string& result = battle->Result();
    state["battle"] = {{"time", battle->TotalPlayTime()},
                       {"wave", battle->WaveCount()},
                       {"kills", battle->KillCount()},
                       {"level", BattleHarness::Hero().Level()},
                       {"hp", BattleHarness::Hero().HP()},
                       {"enemies", BattleHarness::Enemies().CurrentEnemiesCount()},
                       {"bossKilled", battle->GameModeController()->HasKillMapBoss()},
                       {"result", result.empty() || result == "ended_elsewhere" ? DriveAnswer() : DriveAnswer(result)},
                       {"hash", BattleHarness::StateHash()}};
});
