/*
 * Keeps the roster, the grid and the polygon total in step while enemies arrive, move and die. The
 * spawners deliver through `AddEnemy`; each step `UpdateEnemiesMoving` moves the living, gathers
 * the dead, and then passes them through `ProcessDeath`, which raises the events, takes them off
 * the roster and drops their loot. The map boss lives outside the roster, so whatever must reach
 * it too handles it separately. Roster changes belong in `AddEnemy` and `RemoveEnemy`, or the grid
 * and the total drift away from it.
 */
#include "battle/enemies/EnemiesController.h"

#include <array>
#include <limits>

#include "battle/characters/CharacterCanvas.h"
#include "battle/characters/PlayerControl.h"
#include "battle/controller/BattleController.h"
#include "battle/enemies/AutoSpawner.h"
#include "battle/enemies/BasePickup.h"
#include "battle/enemies/EnemyControl.h"
#include "battle/enemies/WaveSpawner.h"
#include "battle/screens/GameScreenViewModel.h"
#include "content/ConfigManager.h"
#include "engine/scene/Registration.h"
#include "framework/audio/BGMService.h"

ENGINE_COMPONENT(Orbisvale::EnemiesController);

using namespace Engine;

namespace Orbisvale {
namespace {

constexpr float kPushDistance = 4;
constexpr float kPushSeconds = 0.5f;
/// Items land around the crystal, in turn.
constexpr std::array<Vector3, 4> kDropOffsets{{{1.5f, 0, 0}, {-1.5f, 0, 0}, {0, 0, 1.5f}, {0, 0, -1.5f}}};

void RefreshDebugText(BaseCharacter& character) {
    // A character may have no canvas; its text is refreshed all the same.
    if (const auto& canvas = character.CharacterCanvas()) canvas->UpdateDebugTextVisibility();
    character.UpdateDebugText();
}

}  // namespace

void EnemiesController::Describe(Fields<EnemiesController>& fields) {
    fields.Add("maxEnemySpawned", &EnemiesController::maxEnemySpawned)
        .Add("gridCellSize", &EnemiesController::gridCellSize);
}

void EnemiesController::OnCreated() {
    // The member was first built with the default cell size of 10. Building it again takes up the
    // value that `gridCellSize` holds by now.
    spatialGrid = SpatialGrid(gridCellSize);
    const auto onSpawn = [this](const Ref<EnemyControl>& enemy) { AddEnemy(enemy); };
    waveSpawnerControl = std::make_shared<Spawner::WaveSpawner>(onSpawn);
    autoSpawnerControl = std::make_shared<Spawner::AutoSpawner>(onSpawn);
    StartSpawners();
}

void EnemiesController::OnDestroyed() {
    // Both spawners hold a handler that points back to this controller. Emptying it keeps a spawn
    // that is still loading from adding to a roster that is gone.
    waveSpawnerControl->OnDestroyed();
    autoSpawnerControl->OnDestroyed();
}

/// By index, because an action may add to the roster; those it adds are visited too.
template <class Action>
void EnemiesController::ForEachEnemy(Action action) {
    // An action must not remove anyone: the later entries would move down by one and the next
    // enemy would be skipped. That is why the dead are collected during a walk and removed after
    // it.
    for (std::size_t index = 0; index < enemies.size(); ++index) {
        if (EnemyControl* enemy = enemies[index]) action(*enemy);
    }
}

void EnemiesController::AddEnemy(const Ref<EnemyControl>& enemy) {
    enemies.push_back(enemy);
    spatialGrid.AddCharacter(*enemy);
    enemyPolygonCountTotal += enemy->PolygonCount();

    // Enemies come from a pool and may still carry the handler of an earlier life. Without the
    // clearing, one hit would be reported twice on the second use.
    enemy->OnDamageTaken.Clear();
    enemy->OnDamageTaken.Add([viewModel = BattleController::Instance()->GameViewModel()](float damage) {
        viewModel->OnHeroHitEnemy(damage);
    });
}

void EnemiesController::RemoveEnemy(const Ref<EnemyControl>& enemy) {
    const Ref<EnemyControl> leaving = enemy;  // The argument may be the roster's own entry.
    // A second removal of the same enemy stops here, so its polygons are subtracted just once.
    if (std::erase(enemies, leaving) == 0) return;
    spatialGrid.RemoveCharacter(*leaving);
    enemyPolygonCountTotal -= leaving->PolygonCount();
}

void EnemiesController::CheckForUpdate() {
    ForEachEnemy([](EnemyControl& enemy) { enemy.CheckForUpdate(); });
}

void EnemiesController::UpdateEffects() {
    if (currentMapBoss) currentMapBoss->UpdateCharacterEffects();
    ForEachEnemy([](EnemyControl& enemy) { enemy.UpdateCharacterEffects(); });
}

void EnemiesController::UpdateAutoSkill() {
    if (currentMapBoss) currentMapBoss->UpdateAutoSkill();
    ForEachEnemy([](EnemyControl& enemy) { enemy.UpdateAutoSkill(); });
}

void EnemiesController::FixedUpdateEnemies() {
    if (currentMapBoss) currentMapBoss->UpdateAttack();
    ForEachEnemy([](EnemyControl& enemy) {
        if (enemy.IsDeath()) return;
        enemy.UpdateAttack();
        enemy.UpdateAutoSkill();
    });
}

void EnemiesController::UpdateEnemiesCalculatePath(Vector3 playerPosition) {
    ForEachEnemy([&](EnemyControl& enemy) {
        if (!enemy.IsDeath()) enemy.CalculatePath(playerPosition);
    });
}

void EnemiesController::UpdateEnemiesMoving(Vector3 playerPosition) {
    if (BattleController::Instance()->IsFightingMapBoss()) {
        UpdateMapBoss(playerPosition);
        if (!currentMapBoss) return;  // All wait, the dead too, while the boss is loading.
    }

    // The list holds references of its own, so the dead outlast their removal from the roster. It
    // is emptied at the next step, not at the end of this one.
    deathChar.clear();
    ForEachEnemy([&](EnemyControl& enemy) {
        if (enemy.IsDeath()) return deathChar.push_back(&enemy);
        // The direction comes first because the movement uses it, and the grid comes last so that
        // it files the enemy under the place it has reached.
        enemy.SetMoveDirection(enemy.GetMoveDirection(playerPosition));
        enemy.UpdateMovement();
        spatialGrid.UpdateCharacterPosition(enemy);
    });

    if (currentMapBoss && currentMapBoss->IsDeath()) ProcessMapBossDeath();
    for (const Ref<EnemyControl>& enemy : deathChar) ProcessDeath(enemy);
}

void EnemiesController::ProcessMapBossDeath() {
    // Raised while the boss is still set, since the id is read from it and listeners can still ask
    // for `CurrentMapBoss`.
    OnEnemyDeath.Raise(currentMapBoss->DataCMS()->ID());
    spatialGrid.RemoveCharacter(*currentMapBoss);
    currentMapBoss = nullptr;
}

void EnemiesController::ProcessDeath(const Ref<EnemyControl>& enemy) {
    // Listeners run before the removal, so the enemy still counts in `CurrentEnemiesCount` when
    // they are called.
    OnEnemyDeath.Raise(enemy->DataCMS()->ID());
    if (enemy->IsBoss()) OnMiniBossDeath.Raise();
    RemoveEnemy(enemy);
    if (enemy->CanDropItem()) DropItems(*enemy);
}

void EnemiesController::DropItems(EnemyControl& enemy) {
    const Vector3 place = enemy.Position() + kUp * enemy.DropItemOffset();
    SpawnPickup(BasePickup::kExperienceID, place, enemy.XpDrop()).Forget();

    const std::vector<std::string> rewardIDs = enemy.GetDropItemID();
    for (std::size_t index = 0; index < rewardIDs.size(); ++index) {
        // A skipped entry still uses up its place in the turn, so the others keep their offsets.
        if (rewardIDs[index].empty()) continue;
        // The offsets repeat after four: the fifth reward, index 4, lands where the first did, 1.5
        // units along x. The -1 has no effect for a drop reward, whose amounts come from its own
        // row.
        SpawnPickup(rewardIDs[index], place + kDropOffsets[index % kDropOffsets.size()], -1).Forget();
    }
}

Task<Ref<BasePickup>> EnemiesController::SpawnPickup(std::string rewardID, Vector3 inputPosition, int itemValue) {
    std::string itemID = BasePickup::kExperienceID;
    auto least = static_cast<float>(itemValue);
    // Experience has one exact value, so both bounds are equal. A reward replaces them with its
    // range.
    float most = least;
    if (rewardID != BasePickup::kExperienceID) {
        const auto reward = BattleController::ConfigManager().DropRewardDatas()->GetDataByID(rewardID);
        if (!reward) co_return nullptr;
        itemID = reward->ItemID();
        least = reward->ValueMin();
        most = reward->ValueMax();
    }

    const auto battle = BattleController::Instance();
    // The pool is named by item, not by reward, so different rewards for the same item share it.
    // All pools use the same template.
    if (!co_await battle->LoadPoolIfNeeded(itemID, BasePickup::kTemplate)) co_return nullptr;
    const auto pickup = co_await battle->GetObjectFromPool<BasePickup>(itemID, inputPosition);
    // Not awaited, so the caller gets the pickup before its icon has loaded.
    if (pickup) pickup->Initialize(itemID, least, most).Forget();
    co_return pickup;
}

Task<bool> EnemiesController::SpawnMapBoss(Ref<Node> bossSpawnTransform,
                                           std::shared_ptr<Data::CMS::EnemyModel> bossData) {
    if (!bossData) {
        Log::Error("Boss map data not found!");
        co_return false;
    }
    const auto battle = BattleController::Instance();
    const std::string code = bossData->Code();
    if (!co_await battle->LoadPoolIfNeeded(code, "Character/Boss/" + code)) co_return false;

    // The track changes only after the pool has loaded; a boss that fails to load leaves the music
    // as it was.
    BGMService::PlayTrack(EBGM::bgm_BossBattle).Forget();
    currentMapBoss = co_await battle->GetObjectFromPool<BaseCharacter>(code, bossSpawnTransform->Position(),
                                                                       bossSpawnTransform->Rotation());
    if (!currentMapBoss) co_return false;

    co_await currentMapBoss->Initialize(bossData);
    spatialGrid.AddCharacter(*currentMapBoss);
    battle->GameViewModel()->UpdateMapBossProperty();
    co_return true;
}

void EnemiesController::PushEnemiesAwayFromPlayer(Vector3 playerPosition, float searchRange) {
    for (const Ref<BaseCharacter>& character : GetCharactersByRange(playerPosition, searchRange)) {
        if (character->IsDeath()) continue;
        // The push is the same for everyone, near or far: 4 units in half a second, straight away
        // from the hero. The query returns whole cells, so some who stand beyond `searchRange` are
        // pushed as well.
        character->PushCharBy(Normalized(character->Position() - playerPosition) * kPushDistance, kPushSeconds);
    }
}

void EnemiesController::KillAllEnemies() {
    DamageData blow{.attacker = BattleController::Instance()->playerControl(),
                    .attackDamage = std::numeric_limits<float>::max(),
                    .attackElement = EElement::Arcane,
                    .damageType = EDamageType::Magic};
    // The roster is not touched here. Those who die are picked up by the next
    // `UpdateEnemiesMoving`, with the usual events and drops, and the spawners keep running.
    ForEachEnemy([&](EnemyControl& enemy) {
        if (!enemy.IsDeath()) enemy.TakeDamage(blow);
    });
    // Dropped at once, so that the hero does not go on aiming at a dead enemy until the next
    // choice of target.
    potentialTarget = nullptr;
    if (currentMapBoss) currentMapBoss->TakeDamage(blow);
}

void EnemiesController::OnGameOver() {
    StopSpawners();
    ForEachEnemy([](EnemyControl& enemy) {
        if (enemy.IsDeath()) return;
        // The zero direction takes effect only through a movement update, so each living enemy
        // gets one more. This walk does not reach the map boss.
        enemy.SetMoveDirection(kZero);
        enemy.UpdateMovement();
    });
}

void EnemiesController::CheatToggleDebugText() {
    if (currentMapBoss) RefreshDebugText(*currentMapBoss);
    ForEachEnemy(RefreshDebugText);
}

}  // namespace Orbisvale
