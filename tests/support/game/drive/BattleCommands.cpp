/// The commands that start and play a battle, and its part of the state.
#include "battle/mode/GameModeController.h"
#include "content/ConfigManager.h"
#include "content/session/GameDataService.h"
#include "engine/core/Text.h"
#include "support/game/Autoplayer.h"
#include "support/game/BattleHarness.h"
#include "support/game/HomeWalk.h"
#include "support/game/drive/DriveSession.h"

using Orbisvale::BattleController;

namespace {

int WholeNumber(const std::string& text) {
    const auto number = Engine::Text::ParseInt(text);
    if (!number) throw std::runtime_error(text + " is not a whole number");
    return *number;
}

/// Equips the entry of the player's own heroes or weapons at that place.
template <class Request, class Table>
void Equip(GameHarness& game, std::string_view route, const Table& owned, const std::string& place, const char* what) {
    // The place is only a position in the player's own list. NumberedEntry turns it into a row,
    // and the row's ID is what the backend is sent.
    const Request request{WholeNumber(NumberedEntry(owned->Datas(), WholeNumber(place), what)->ID())};
    const auto reply = game.Await(ClientHarness::Api().PutAsync<BaseResponse>(route, Engine::Json::Write(request)));
    if (!reply) throw std::runtime_error(std::string("The backend did not equip the ") + what);
    // The choice was made on the backend, so the tables are loaded anew before anything reads
    // which entry is equipped.
    game.Await(BattleController::ConfigManager().LoadDatas(/*forceReload=*/true));
}

// Checks the options first, so that a misspelt one fails before the game is touched. Then it goes
// home, equips the hero and weapon there, opens the world map, picks stage and mode, and taps
// through into the battle.
void Deploy(DriveSession& session, const DriveWords& words, DriveAnswer&) {
    for (const std::string& word : words.All()) {
        // "stage=3" gives "stage=". In a word without "=", npos + 1 wraps round to 0, so the name
        // is empty and the word is refused below.
        const std::string name = word.substr(0, word.find('=') + 1);
        if (name != "stage=" && name != "hero=" && name != "weapon=" && name != "mode=") {
            throw std::runtime_error("There is no option " + word);
        }
    }
    // Without the option the mode is mission, so a battle is never started in whatever mode was
    // last selected.
    const auto mode = Engine::ParseEnum<Orbisvale::EGameMode>(words.Option("mode").value_or("mission"));
    if (!mode) throw std::runtime_error("The mode is mission or endless");

    HomeWalk walk(session.game);
    walk.ToHome();
    const auto& content = BattleController::ConfigManager();
    if (const auto hero = words.Option("hero")) {
        Equip<EquipHeroRequest>(session.game, APIDefines::ROSTER_CHOOSE_HEROES_API, content.HeroDatas(), *hero, "hero");
    }
    if (const auto weapon = words.Option("weapon")) {
        Equip<EquipWeaponRequest>(session.game, APIDefines::ROSTER_EQUIP_WEAPONS_API, content.WeaponDatas(), *weapon,
                                  "weapon");
    }

    walk.ToWorldMap();
    const auto stage = words.Option("stage");
    // The tap alone does not prove that the stage was selected; the map's ID is compared once the
    // battle has begun.
    if (stage) session.ui.Tap("Stage" + *stage);
    walk.Settle();
    const auto& chosen = BattleController::GameData();
    // The button is tapped only when the mode differs, and the mode is then read again. If it
    // still differs after that one tap, it is taken to be locked.
    if (chosen.SelectedGameMode != *mode) session.ui.Tap("Mode");
    if (chosen.SelectedGameMode != *mode) throw std::runtime_error("That mode is locked");

    session.ui.Tap("Deploy");
    BattleHarness::WaitForBattle(session.game);
    // The selected map's ID is compared with the ID of the row at the wanted place, not with the
    // place itself. By now the battle is running, so a command that fails here leaves the session
    // inside it.
    if (stage && std::to_string(chosen.SelectedMapId) !=
                     NumberedEntry(content.MapDatas()->Datas(), WholeNumber(*stage), "stage")->ID()) {
        throw std::runtime_error("That stage is locked");
    }
    // Runs on until the pause button can be tapped, so that the next command finds a battle that
    // takes input.
    session.game.RunUntil([] { return UIDriver::CanTap("Pause"); }, 3);
}

}  // namespace

DRIVE_COMMAND("deploy [stage=N] [hero=N] [weapon=N] [mode=mission|endless]", Deploy);

DRIVE_COMMAND("autoplay [SECONDS]", [](DriveSession& session, const DriveWords& words, DriveAnswer&) {
    if (!BattleController::Instance()) throw std::runtime_error("There is no battle to play");
    // When Play returns false, the command ends without waiting for a result. Without SECONDS, the
    // limit is one longer than any mission.
    if (!Autoplayer(session.game).Play(words.Seconds(0, Autoplayer::kLongerThanAnyMission))) return;

    // The result is known once the backend has answered.
    session.game.RunUntil([] { return !BattleController::Instance() || !BattleHarness::Battle().Result().empty(); });
});

DRIVE_STATE([](DriveAnswer& state) {
    const auto battle = BattleController::Instance();
    // Outside a battle, or before it is initialized, the state has no "battle" key at all. The
    // hero and enemies are read only past this point.
    if (!battle || !battle->HasInitialize()) return;

    // An empty result and "ended_elsewhere" are both reported as null.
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
