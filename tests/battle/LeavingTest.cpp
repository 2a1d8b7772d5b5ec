/// The scene can go at any frame, with loads, spawns, tweens and requests under way. This is for the sanitizers.
#include <gmock/gmock.h>

#include "battle/enemies/WaveSpawner.h"
#include "engine/scene/Scenes.h"
#include "framework/ui/Loading.h"
#include "support/game/BattleHarness.h"

using namespace Engine;
using namespace Orbisvale;

namespace {

// Any scene without a battle would do, as the checks look for what the battle left in it.
constexpr const char* kElsewhere = "EmptyUI";

/// A small stage, since this one is built many times.
HarnessOptions Courtyard() {
    // The ground box is 4 high and centred at -2, so its top lies at y = 0. Its name matters,
    // since the check after leaving searches for "Ground".
    return {.assets = {{"templates/Map/M01.json", R"({
        "MapControl": {"playerSpawnPoint": "Start", "gridWorldSize": [30, 30], "nodeSize": 2},
        "children": {"Ground": {"tag": "Floor", "BoxCollider": {"size": [60, 4, 60], "center": [0, -2, 0]}},
                     "Start": {"position": [0, 1.05, 0]}}})"}}};
}

void LeaveAndExpectNothingBehind(BattleHarness& game) {
    game.Await(Scenes::Load(kElsewhere)->Finished());
    // Gives late work, such as a reply held back for 0.2 s, time to arrive in the new scene before
    // anything is checked.
    game.Advance(1.5f);

    EXPECT_EQ(Scenes::ActiveName(), kElsewhere);
    EXPECT_FALSE(BattleController::Instance() || Scenes::FindFirst<BaseCharacter>() || Scenes::Find("Ground"));
    // These roots have to outlive the battle scene but hold none of its screens.
    for (const char* root : {"MainUI/ScreenRoot", "MainUI/PopupRoot", "MainUI/DialogRoot"}) {
        EXPECT_EQ(Scenes::Find(root)->ChildCount(), 0) << root;
    }
    EXPECT_FALSE(Tovrin::Loading::IsVisible());
    EXPECT_EQ(Log::ExceptionCount(), 0) << testing::PrintToString(game.Errors());
}

// Leaves after 0 to 15 frames, so that each step of the set-up is cut off in some round. All
// rounds share one game, and each starts from what the last one left.
TEST(LeavingTheBattle, DuringItsSetUp) {
    BattleHarness game({.enter = false, .engine = Courtyard()});
    for (int frames = 0; frames < 16; ++frames) {
        SCOPED_TRACE(frames);
        game.Await(Scenes::Load(kBattleScene)->Finished());
        game.Frames(frames);
        LeaveAndExpectNothingBehind(game);
    }
}

TEST(LeavingTheBattle, AmidSpawnsDropsAndItsEnd) {
    BattleHarness game({.enter = false, .engine = Courtyard()});
    for (const int frames : {0, 1, 2, 3, 12, 30}) {
        SCOPED_TRACE(frames);
        game.Enter();
        // One enemy is dying with its drops, one is alive, and three more spawns start below
        // without being waited for.
        BattleHarness::Kill(*game.SpawnEnemy("E01", {1.5f, 0, 0}));
        game.SpawnEnemy("E04", {0, 0, 6});
        game.Frames(2);
        for (const char* code : {"E01", "E02", "E05"}) {
            BattleHarness::Enemies().WaveSpawnerControl().SpawnEnemy(kZero, BattleHarness::EnemyID(code), true);
        }
        BattleHarness::Enemies().PushEnemiesAwayFromPlayer(kZero, 10);

        // The reply is scripted and delayed before the battle ends, so that leaving after 0 frames
        // happens while the request is still open.
        game.Script("PATCH", "battles/sessions/*", 200, R"({"statusCode": 200, "data": {}})");
        game.DelayNextReply("PATCH", "battles/sessions", 0.2f);
        BattleHarness::Battle().BattleOver("lose");
        game.Frames(frames);
        LeaveAndExpectNothingBehind(game);
    }
}

}  // namespace
