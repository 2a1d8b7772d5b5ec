/// From nothing into a running battle, without the home screens: the real scene, content and local server.
///
///     BattleHarness game({.weapon = 2, .quiet = true});
///     const auto imp = game.SpawnEnemy("E01", {5, 0, 0});
///     game.Advance(3);
///     EXPECT_TRUE(imp->IsDeath());
#pragma once

#include <string_view>

#include "battle/characters/PlayerControl.h"
#include "battle/controller/BattleController.h"
#include "battle/enemies/EnemiesController.h"
#include "battle/enemies/EnemyControl.h"
#include "support/game/ClientHarness.h"

struct BattleOptions {
    /// These three count from 1, in the order of their lists.
    int stage = 1;
    int hero = 1;
    int weapon = 1;
    Orbisvale::EGameMode mode = Orbisvale::EGameMode::Mission;
    int difficulty = 1;
    /// No enemy comes by itself. The clock still runs.
    bool quiet = false;
    /// Off, it stops with the session open and the content loaded, for a test to change either before `Enter`.
    bool enter = true;
    /// The seed, and assets that replace the game's.
    HarnessOptions engine = {};
};

class BattleHarness : public ClientHarness {
public:
    /// The player owns everything. The request log is empty when this returns.
    explicit BattleHarness(BattleOptions chosen = {});

    /// Loads the scene, and runs until the battle does. Throws, with what was logged, when it never does.
    void Enter();
    /// The same for a scene that is already on its way.
    static void WaitForBattle(EngineHarness& game);

    // These throw outside a battle.
    static Orbisvale::BattleController& Battle() { return *Orbisvale::BattleController::Instance(); }
    static Orbisvale::PlayerControl& Hero() { return *Battle().playerControl(); }
    static Orbisvale::EnemiesController& Enemies() { return *Battle().EnemiesController(); }

    /// The content id of the enemy with that code.
    static std::string EnemyID(std::string_view code);
    /// On the roster when this returns, a frame or two later. `offset` is from the hero.
    Engine::Ref<EnemyControl> SpawnEnemy(std::string_view code, Engine::Vector3 offset, bool elite = false);
    /// A hit that nothing survives or evades, dealt by the hero.
    static void Kill(Orbisvale::BaseCharacter& victim);
    /// Frames of exactly one fixed step each.
    void Steps(int count);

    /// Changes with the position and the hit points of anyone on the field.
    static std::string StateHash();

private:
    void OpenSession();

    BattleOptions options;
};

/// The entry at a place that counts from 1; throws, naming the list, when there is none.
template <class List>
auto NumberedEntry(const List& list, int number, const std::string& what) {
    if (number < 1 || number > std::ssize(list))
        throw std::runtime_error("There is no " + what + " " + std::to_string(number));
    return list[static_cast<std::size_t>(number - 1)];
}
