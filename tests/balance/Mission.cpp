/*
 * Plays one battle to its result with the autoplayer and condenses it into a MissionReport. The
 * autoplayer calls Observer::Look as it goes, and each call notes events seen for the first time
 * and credits the time since the previous call to the current phase. Damage arrives separately,
 * through the hero's event. The harness must exist before the observer, which takes its references
 * and the starting key limit from it.
 */
#include "balance/Mission.h"

#include <algorithm>

#include "battle/mode/GameModeController.h"
#include "content/session/GameDataService.h"
#include "support/game/Autoplayer.h"
#include "support/game/BattleHarness.h"

using namespace Orbisvale;

namespace {

constexpr const char* kKeyItem = "2";
constexpr int kKeysNeeded = 3;

class Observer {
public:
    Observer() {
        hero.OnDamageTaken.Add([this](float damage) {
            if (!battle.IsFightingMapBoss()) CurrentPhase().damageTaken += damage / hero.MaxHP();
        });
    }

    void Look() {
        const float now = battle.TotalPlayTime();
        // Zero stands for "not yet", so only the first look that finds the event true sets its
        // time.
        const auto noteFirst = [now](float& time, bool hasHappened) {
            if (time == 0 && hasHappened) time = now;
        };
        noteFirst(report.firstLevelUp, hero.Level() > 1);
        // Keys are counted by how far the limit has fallen since the observer was made: from 5 to
        // 2 makes three.
        noteFirst(report.thirdKey, keyLimit - battle.RewardLimit.ValueOr(kKeyItem) >= kKeysNeeded);
        noteFirst(report.allSlotsFilled, hero.GetEmptySkillSlot(true) < 0 && hero.GetEmptySkillSlot(false) < 0);
        noteFirst(report.bossMet, battle.IsFightingMapBoss());
        noteFirst(report.bossKilled, battle.GameModeController()->HasKillMapBoss());

        // Until the battle is over, `ended` holds the time of the last look, so the exchange
        // yields the gap since then and moves the mark in one go.
        const float elapsed = now - std::exchange(report.ended, now);
        if (!battle.IsFightingMapBoss()) {
            CurrentPhase().seconds += elapsed;
            // Enemies alive times seconds; divided by the phase's seconds, it gives the average
            // number alive.
            CurrentPhase().enemySeconds += elapsed * static_cast<float>(BattleHarness::Enemies().CurrentEnemiesCount());
        }
        report.lowestHealth = std::min(report.lowestHealth, hero.HP() / hero.MaxHP());
        report.level = hero.Level();
        report.kills = battle.KillCount();
        report.core = BattleController::GameData().ArtifactCore;
    }

    MissionReport report;

private:
    MissionReport::Phase& CurrentPhase() {
        const float share =
            battle.TotalPlayTime() / static_cast<float>(battle.GameModeController()->MissionTimeLimit());
        const auto index = static_cast<std::size_t>(share * MissionReport::kPhases);
        // With a limit of 300 s, second 130 gives 2.17 and so phase 2. Second 300 and anything
        // later would give 5 or more, and is held in the last phase, 4.
        return report.phases[std::min(index, MissionReport::kPhases - 1)];
    }

    BattleController& battle = BattleHarness::Battle();
    PlayerControl& hero = BattleHarness::Hero();
    // Has to stay below `battle`, since members are initialised in the order of declaration and
    // this one reads it.
    int keyLimit = battle.RewardLimit.ValueOr(kKeyItem);
};

}  // namespace

MissionReport PlayMission(const MissionPlan& plan) {
    BattleHarness game({.stage = plan.stage,
                        .hero = plan.hero,
                        .weapon = plan.weapon,
                        .mode = plan.isEndless ? EGameMode::Endless : EGameMode::Mission,
                        .difficulty = plan.difficulty,
                        .engine = {.seed = plan.seed}});
    Observer observer;
    Autoplayer player(game);
    player.standsStill = plan.standsStill;
    player.onLook = [&] { observer.Look(); };
    player.PlayToResult();
    // One more look takes in the stretch since the autoplayer's last one, including how the battle
    // ended.
    observer.Look();

    MissionReport report = observer.report;
    // Set only here, so a report whose mission threw or crashed on the way still says false.
    report.finished = true;
    report.won = BattleHarness::Battle().Result() == "win";
    report.errors = static_cast<int>(game.Errors().size());
    return report;
}
