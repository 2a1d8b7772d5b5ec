/*
 * Covers two pieces of session state: the player's game speed and profile, and the queue of
 * enemies that a wave still has to spawn. The profile tests need the fixture's signed-in guest,
 * while the queue is a plain object filled by Initialize() and then changed by its own calls.
 */
#include <cmath>

#include "ContentTest.h"
#include "content/session/GameDataService.h"
#include "content/session/SpawnData.h"

namespace Orbisvale::Data {
namespace {

class PlayerState : public ContentTest {
protected:
    GameDataService& state = Tovrin::ServiceLocator::GetPlainService<GameDataService>();
};

TEST_F(PlayerState, TheGameSpeedDrivesTheTimeScaleAndIsNeverNegative) {
    EXPECT_EQ(state.CurrentGameSpeed(), 3);
    Engine::Time::SetScale(0);
    EXPECT_EQ(state.InitializeAsync().Get(), &state);
    EXPECT_TRUE(state.IsInitialized);

    // A negative speed is replaced by 1, while zero is kept and stops the clock.
    for (const auto& [asked, kept] : {std::pair{-1.0f, 1.0f}, {2.0f, 2.0f}, {0.0f, 0.0f}}) {
        state.SetCurrentGameSpeed(asked);
        EXPECT_EQ(state.CurrentGameSpeed(), kept);
        EXPECT_EQ(Engine::Time::Scale(), kept);
    }
}

TEST_F(PlayerState, OnlyAReplyWithAProfileReplacesTheProfile) {
    game.Await(state.GetAndUpdateUserData());
    const auto profile = state.UserData;
    EXPECT_NE(profile->code, "");

    Serve("auth/me", "null");
    game.Await(state.GetAndUpdateUserData());
    game.Backend().ScriptReply("GET", "auth/me", {500, "{}"});
    game.Await(state.GetAndUpdateUserData());
    EXPECT_EQ(state.UserData, profile);
}

SpawnEnemyList Entries(std::initializer_list<std::pair<const char*, int>> amounts) {
    SpawnEnemyList entries;
    for (const auto& [id, amount] : amounts) {
        entries.push_back(std::make_shared<SpawnEnemyModel>(SpawnEnemyModel{.enemyID = id, .amount = amount}));
    }
    return entries;
}

TEST(SpawnQueue, SpreadsItsEnemiesOverTheWave) {
    SpawnData queue;
    EXPECT_EQ(queue.GetSpawnCount(), 0);
    queue.Initialize(Entries({{"1", 5}, {"2", 10}}), 30, 0.5f, true);
    queue.RemoveAt(0);
    // The first removal left one entry, so index 1 is now past the end and is ignored.
    queue.RemoveAt(1);
    EXPECT_EQ(queue.GetSpawnCount(), 10);
    // The rate was fixed at the start as 30 over all 15 enemies, so it stays 2; the 10 that remain
    // would give 3.
    EXPECT_EQ(queue.SpawnRate(), 2);

    queue.UpdateBossSpawnTimer(1);
    // Changes nothing more: the first call took the timer from 0.5 to -0.5, and it stops once it
    // is below zero.
    queue.UpdateBossSpawnTimer(1);
    EXPECT_EQ(queue.BossSpawnTimer(), -0.5f);

    queue.Initialize(Entries({{"1", 0}}), 30, 0, false);
    EXPECT_TRUE(std::isinf(queue.SpawnRate()));
}

TEST(SpawnQueue, HasAListOfItsOwnButTheCallersEntries) {
    const SpawnEnemyList wave = Entries({{"1", 5}, {"2", 10}});
    SpawnData queue;
    queue.Initialize(wave, 30, 0, false);
    // The entries are shared, so the caller sees 10 become 7; removing one affects only the
    // queue's own list.
    queue.SpawnDatas()[1]->amount -= 3;
    queue.RemoveAt(0);

    ASSERT_EQ(wave.size(), 2u);
    EXPECT_EQ(wave[0]->amount, 5);
    EXPECT_EQ(wave[1]->amount, 7);
    EXPECT_EQ(queue.GetSpawnCount(), 7);
}

}  // namespace
}  // namespace Orbisvale::Data
