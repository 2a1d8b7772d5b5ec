/*
 * Decides, after each rest, whether a thin field gets another group, and which one. `SetAutoData`
 * loads the rules and `FillAutoPools` arms them; `UpdateSpawning` then runs the timers down, lets
 * `ChooseRule` pick among the rules that fit and have triggered, starts `SpawnGroup` and has
 * `Spend` re-arm or retire the rule. The pool and the count of chance rules left to fire must
 * change together, since the count decides when the pool is refilled.
 */
#include "battle/enemies/AutoSpawner.h"

#include <algorithm>

#include "battle/characters/Rolls.h"
#include "battle/controller/BattleController.h"
#include "battle/enemies/EnemiesController.h"
#include "content/ConfigManager.h"

using namespace Engine;

namespace Orbisvale::Spawner {
namespace {

using Data::CMS::AutoBehaviorModel;

constexpr float kRestSeconds = 10;

bool GoesByTimer(const AutoBehaviorModel& rule) {
    return rule.TriggerType() == EAutoBehaviorTriggerType::Timer;
}

float PolygonCost(const AutoBehaviorModel& rule) {
    float cost = 0;
    for (const auto& [enemyID, amount] : rule.EnemyDict()) {
        const auto enemy = BattleController::ConfigManager().EnemyDatas()->GetDataByID(enemyID);
        if (enemy) cost += enemy->PolygonCount() * static_cast<float>(amount);
    }
    return cost;
}

bool FieldHasRoomFor(const AutoBehaviorModel& rule) {
    const auto enemies = BattleController::Instance()->EnemiesController();
    // The group is weighed before it exists: 3 enemies of 200 polygons on a field of 1,300 make
    // 1,900 and fit under a limit of 2,000, while a field of 1,400 reaches 2,000 and is refused.
    // The head count looks only at those already there, so a group may carry the field past
    // `MinEnemies`.
    const float polygons = PolygonCost(rule) + static_cast<float>(enemies->EnemyPolygonCountTotal());
    return polygons < static_cast<float>(rule.MaxPolygon()) && enemies->CurrentEnemiesCount() < rule.MinEnemies();
}

}  // namespace

void AutoSpawner::SetAutoData(std::vector<Rule> autoList) {
    autoBehaviorModels = std::move(autoList);
    autoPool.clear();
    lastAutoSpawnTime = 0;
    FillAutoPools();
}

void AutoSpawner::FillAutoPools() {
    autoProbabilityCount = 0;
    for (const Rule& rule : autoBehaviorModels) {
        if (std::ranges::find(autoPool, rule) == autoPool.end()) autoPool.push_back(rule);
        if (!GoesByTimer(*rule)) {
            ++autoProbabilityCount;
        } else if (!autoBehaviorTimer.Contains(rule)) {
            // A refill must not restart a timer that is already running.
            autoBehaviorTimer[rule] = rule->TriggerValue();
        }
    }
}

void AutoSpawner::UpdateSpawning(Vector3 playerPosition) {
    if (!IsSpawning()) return;
    if (!CanSpawn()) return StopSpawn();

    for (auto& [rule, secondsLeft] : autoBehaviorTimer) secondsLeft -= Time::Delta();
    if (Time::Now() - lastAutoSpawnTime < kRestSeconds) return;
    // The rest begins even when no rule is chosen below.
    lastAutoSpawnTime = Time::Now();

    if (const Rule chosen = ChooseRule()) {
        SpawnGroup(chosen, playerPosition).Forget();
        Spend(chosen);
    }
    if (autoProbabilityCount <= 0) FillAutoPools();
}

AutoSpawner::Rule AutoSpawner::ChooseRule() const {
    Rule chosen;
    for (const Rule& rule : autoPool) {
        if (!FieldHasRoomFor(*rule) || !IsTriggered(rule)) continue;
        // Strictly heavier, so of equal weights the one earlier in the pool wins.
        if (!chosen || rule->Weight() > chosen->Weight()) chosen = rule;
    }
    return chosen;
}

bool AutoSpawner::IsTriggered(const Rule& rule) const {
    if (GoesByTimer(*rule)) return autoBehaviorTimer.ValueOr(rule) <= 0;
    // A chance rule holds a fraction, so 0.25 passes for rolls below 25; a timer rule holds
    // seconds in the same field.
    return RollPercent() < rule->TriggerValue() * 100;
}

void AutoSpawner::Spend(const Rule& rule) {
    if (GoesByTimer(*rule)) {
        autoBehaviorTimer[rule] = rule->TriggerValue();
    } else {
        std::erase(autoPool, rule);
        --autoProbabilityCount;
    }
}

/// One enemy a frame, so that a large group does not stall one.
Task<> AutoSpawner::SpawnGroup(Rule rule, Vector3 playerPosition) {
    for (const auto& [enemyID, amount] : rule->EnemyDict()) {
        for (int spawned = 0; spawned < amount; ++spawned) {
            co_await Wait::EndOfFrame();
            if (IsDestroyed()) co_return;
            SpawnEnemy(playerPosition, enemyID, rule->IsElite());
        }
    }
}

}  // namespace Orbisvale::Spawner
