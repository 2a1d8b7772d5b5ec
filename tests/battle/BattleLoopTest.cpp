/*
 * Runs real battles through BattleHarness and checks the rules of the loop: the clock, targeting,
 * deaths and drops, the push at a level-up, the scaling and winning of a mission, and how a battle
 * opens. Most tests use the BattleLoop fixture, which keeps the hero from being hurt, and place
 * enemies that neither walk nor die from his weapon. They then step the game and read the state of
 * the battle. The last test starts two battles of its own, one after the other, and compares them.
 */
#include <gmock/gmock.h>

#include "battle/enemies/BasePickup.h"
#include "battle/mode/GameModeController.h"
#include "battle/mode/MapControl.h"
#include "battle/screens/GameScreenViewModel.h"
#include "content/ConfigManager.h"
#include "content/session/GameDataService.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/Scenes.h"
#include "support/game/BattleHarness.h"

using namespace Engine;
using namespace Orbisvale;

namespace {

class BattleLoop : public testing::Test, public BattleHarness {
protected:
    // An unhurt hero cannot lose the battle while a test is still stepping through it.
    BattleLoop() : BattleHarness({.quiet = true}) { Hero().canBeDamaged = false; }

    /// One that stays where it is put, and that the hero's weapon cannot kill.
    Ref<EnemyControl> Dummy(std::string_view code, Vector3 offset) {
        const auto enemy = SpawnEnemy(code, offset);
        enemy->SetMoveSpdModify(0);
        enemy->canBeDamaged = false;
        return enemy;
    }

    // Chooses anew among the enemies within 8 units and returns the choice. The previous target
    // has a say in it, so the order of calls in a test matters.
    static Ref<BaseCharacter> Target(ETargetMode mode = ETargetMode::Nearest) {
        Enemies().UpdateNearestEnemyToPlayer(Hero().Position(), mode, 8);
        return Enemies().PotentialTarget();
    }

    // Counts the steps until the play time changes, including the one that changes it. A clock
    // that stands still gives 100, the limit of the loop.
    int StepsToNextSecond() {
        const float second = Battle().TotalPlayTime();
        int steps = 0;
        for (; Battle().TotalPlayTime() == second && steps < 100; ++steps) Steps(1);
        return steps;
    }
};

TEST_F(BattleLoop, ASecondIs51StepsAndAPauseStopsIt) {
    EXPECT_EQ(Battle().GameViewModel()->timer, "05:00");
    // The battle may begin in the middle of a second, so the first count only reaches a boundary
    // and is not checked. The next one covers a full second, and the two together take the timer
    // to 04:58.
    StepsToNextSecond();
    EXPECT_EQ(StepsToNextSecond(), 51);
    EXPECT_EQ(Battle().GameViewModel()->timer, "04:58");

    Battle().PauseGame(false);
    // The limit, reached because the time never changed. The full 51 steps afterwards show that
    // the pause used up none of the next second.
    EXPECT_EQ(StepsToNextSecond(), 100);
    Battle().UnpauseGame(false);
    EXPECT_EQ(StepsToNextSecond(), 51);
}

TEST_F(BattleLoop, TheTargetIsTheNearestInRangeAndEveryDistanceIsKeptFresh) {
    const auto far = Dummy("E01", {0, 0, 12});
    // At 12 units it is out of range.
    EXPECT_FALSE(Target());

    const auto king = Dummy("MB01", {-6, 0, 0});
    const auto imp = Dummy("E01", {4, 0, 0});
    // With no target yet, the boss at 6 units is preferred to the imp at 4. The next call makes
    // the imp the target, and asking for a boss again then keeps it.
    EXPECT_EQ(Target(ETargetMode::Boss), king);
    EXPECT_EQ(Target(), imp);
    EXPECT_EQ(Target(ETargetMode::Boss), imp) << "a nearer target is not given up for a boss";
    Kill(*imp);
    EXPECT_EQ(Target(), king);

    far->GetNode()->SetPosition({0, 1, 55});
    // An enemy far out of range still has its distance renewed within a second.
    StepsToNextSecond();
    EXPECT_NEAR(far->distanceToPlayer, 55, 1);
}

TEST_F(BattleLoop, TheDeadLeaveTheRosterOnceAndDropWhatTheHeroThenCollects) {
    const auto slain = Dummy("E01", {0, 0, 12});
    const auto fallen = Dummy("E02", {12, 0, 0});
    std::vector<std::string> deaths;
    Enemies().OnEnemyDeath.Add([&](const std::string& id) { deaths.push_back(id); });
    // With no limits left no items can drop, so the only pickup to come is the experience.
    Battle().RewardLimit.clear();

    Kill(*slain);
    fallen->Suicide();
    Steps(5);
    // Killed or by suicide, each death is announced once and in order.
    EXPECT_THAT(deaths, testing::ElementsAre(EnemyID("E01"), EnemyID("E02")));
    EXPECT_EQ(Enemies().EnemyPolygonCountTotal(), 0);
    EXPECT_THAT(Enemies().GetCharactersByRange(kZero, 50), testing::IsEmpty());
    const auto pickups = Scenes::FindAll<BasePickup>();
    // Two died but one pickup lies there: the suicide leaves nothing behind. The hero's experience
    // below matches the slain one's.
    ASSERT_EQ(pickups.size(), 1u);

    // The hero is set down on the pickup, at his own height, to collect it.
    Hero().GetNode()->SetPosition(WithY(pickups[0]->GetNode()->Position(), 1.05f));
    Advance(0.7f);
    EXPECT_EQ(Hero().Xp(), slain->XpDrop());
    // A collected pickup is switched off, and its node can still be asked.
    EXPECT_FALSE(pickups[0]->GetNode()->IsSwitchedOn());

    const auto rewards = BattleController::ConfigManager().DropRewardDatas()->Datas();
    const auto core = *std::ranges::find(rewards, "Core", &Data::CMS::DropRewardModel::Code);
    EXPECT_EQ(Await(Enemies().SpawnPickup(core->ID(), Hero().Position(), -1))->PickupType(), EPickupType::Core);
    Advance(0.3f);
    // The amount may vary, so only the lower bound is checked.
    EXPECT_GE(BattleController::GameData().ArtifactCore, core->ValueMin());
    // An unknown reward gives an empty result instead of a pickup.
    EXPECT_FALSE(Await(Enemies().SpawnPickup("987654", kZero, -1)));
}

TEST_F(BattleLoop, ItemsLandAroundTheCrystalInTurn) {
    const auto imp = Dummy("E01", {0, 0, 12});
    const auto& rewardIDs = imp->EnemyModel()->DropRewardIDs();
    ASSERT_GE(rewardIDs.size(), 2u);
    for (const std::string& id : rewardIDs) {
        // The limit is kept by the item's ID but the bonus rate by the reward's, hence the two
        // keys. A high limit and a bonus of 1 make every reward drop.
        Battle().RewardLimit[BattleController::ConfigManager().DropRewardDatas()->GetDataByID(id)->ItemID()] = 100;
        Battle().RewardBonusDropRate[id] = 1;
    }
    // Taken before the kill, as the drops are placed around this point.
    const Vector3 place = imp->Position();
    Kill(*imp);
    Steps(5);

    // The crystal lies in the middle and the items go right, left, forward and back, 1.5 away, the
    // fifth starting again at the right. The list covers up to five items; more would need further
    // entries, since resize fills up with default vectors.
    std::vector<Vector3> expected{place,
                                  place + kRight * 1.5f,
                                  place - kRight * 1.5f,
                                  place + kForward * 1.5f,
                                  place - kForward * 1.5f,
                                  place + kRight * 1.5f};
    expected.resize(rewardIDs.size() + 1);
    std::vector<Vector3> landed;
    for (const auto& pickup : Scenes::FindAll<BasePickup>()) landed.push_back(pickup->GetNode()->Position());
    // Equal numbers rule out extra drops, which the search below would not notice.
    ASSERT_EQ(landed.size(), expected.size());
    for (const Vector3& spot : expected) {
        EXPECT_TRUE(std::ranges::any_of(landed, [&](Vector3 drop) { return glm::distance(drop, spot) < 1e-3f; }))
            << spot.x << " " << spot.z;
    }
}

TEST_F(BattleLoop, ALevelUpsPushCoversFourUnits) {
    const auto imp = Dummy("E01", {0, 0, 9});
    Enemies().PushEnemiesAwayFromPlayer(Hero().Position(), 10);
    Advance(0.6f);
    // The imp cannot walk, so going from 9 to 13 is the push alone.
    EXPECT_NEAR(imp->Position().z, 13, 0.3f);
}

TEST_F(BattleLoop, TheModeScalesEnemiesAndDecidesTheMission) {
    const auto stage = Battle().GameModeController()->MapData();
    stage->MapData()->endlessScaler = 0.1f;
    BattleController::GameData().MapLevel = 3;
    // A controller apart from the battle's own, so it can be driven by hand; the stage's data and
    // the play time are still shared with the battle.
    Control::GameModeController mode;
    mode.Initialize(EGameMode::Endless, stage->ID(), BattleController::ConfigManager());
    // Fits 1 + 0.1 * 2 for a map at level 3. The first cycle then adds 0.05.
    EXPECT_FLOAT_EQ(mode.EnemyScaler(), 1.2f);
    mode.OnSpawnCycleComplete();
    EXPECT_FLOAT_EQ(mode.EnemyScaler(), 1.25f);
    for (int cycle = 0; cycle < 50; ++cycle) mode.OnSpawnCycleComplete();
    // 51 cycles of 0.05 would have led to 3.75, so the growth stops at 2.9.
    EXPECT_FLOAT_EQ(mode.EnemyScaler(), 2.9f);
    // In endless mode the time running out does not end the game.
    mode.OnUpdateGameTime(5000);
    EXPECT_FALSE(Battle().IsGameOver);

    Battle().DebugSetTotalPlayTime(200);
    mode.OnKillEnemy(EnemyID("E01"));
    // An ordinary kill does not decide the mission; the boss has to fall first.
    EXPECT_FALSE(mode.EvaluateUnlockCondition(300));
    mode.OnKillEnemy(stage->Boss()->ID());
    // After 200 s played, 100 of the 300 are left. An unlock time of 100 is just met and 101 is
    // not, while 0 sets no condition.
    for (const auto& [unlockTime, wins] : {std::pair{0, true}, {100, true}, {101, false}}) {
        stage->MapData()->unlockTime = unlockTime;
        EXPECT_EQ(mode.EvaluateUnlockCondition(300), wins) << unlockTime;
    }

    stage->MapData()->normalSurvivalTime = 0;
    // Without a survival time of its own, the stage falls back to 900 seconds.
    EXPECT_EQ(mode.MissionTimeLimit(), 900);
}

/// What a battle shows as it begins, and once a first enemy has come.
struct Opening {
    /// Renderers that draw a model, and those with none to draw, of the hero, the stage and the enemy.
    std::vector<std::pair<int, int>> drawn;
    std::string timer;
    int waves = 0;
    int enemies = 0;
    std::vector<std::string> errors;

    // Compares every member, so a new one takes part in the test by itself.
    bool operator==(const Opening&) const = default;
};

// GoogleTest finds this by its name and argument, and uses it when a comparison fails.
void PrintTo(const Opening& opening, std::ostream* out) {
    for (const auto& [models, empty] : opening.drawn) *out << models << " drawn, " << empty << " empty; ";
    *out << opening.timer << ", wave " << opening.waves << ", " << opening.enemies << " enemies, "
         << opening.errors.size() << " errors";
}

Opening Open(bool predictable) {
    BattleHarness game({.quiet = true, .engine = {.predictable = predictable}});
    Opening opening;
    const auto count = [&](const Ref<Node>& node) {
        // Adds a pair for this node and counts straight into it. The calls run in the order hero,
        // stage, enemy, which is the order the pairs are compared in.
        auto& [models, empty] = opening.drawn.emplace_back();
        for (const auto& renderer : node->FindComponentsBelow<ModelRenderer>(ESearch::IncludeInactive)) {
            // The condition picks one of the two counters, and the increment applies to that one.
            ++(renderer->GetModel() ? models : empty);
        }
    };
    count(BattleHarness::Hero().GetNode());
    count(BattleHarness::Battle().MapControl()->GetNode());
    // Read before the enemy is spawned, so that it shows the clock at the opening.
    opening.timer = BattleHarness::Battle().GameViewModel()->timer;
    count(game.SpawnEnemy("E01", {6, 0, 0})->GetNode());
    opening.waves = BattleHarness::Battle().WaveCount();
    opening.enemies = BattleHarness::Enemies().CurrentEnemiesCount();
    opening.errors = game.Errors();
    return opening;
}

// In the player's run the models are read on workers while the frames go on; the battle must still begin with them
// all in place and its clock at the start, and an enemy come with its own, as when each is read on the frame.
TEST(PlayersRun, BeginsTheBattleAsAPredictableRunDoes) {
    // The predictable run is held to fixed values first; otherwise two battles broken in the same
    // way would pass as equal.
    const Opening predictable = Open(true);
    ASSERT_EQ(predictable.drawn.size(), 3u);
    for (const auto& [models, empty] : predictable.drawn) {
        EXPECT_GT(models, 0);
        EXPECT_EQ(empty, 0);
    }
    EXPECT_EQ(predictable.timer, "05:00");
    EXPECT_EQ(predictable.waves, 1);
    EXPECT_EQ(predictable.enemies, 1);
    EXPECT_THAT(predictable.errors, testing::IsEmpty());
    // The first game is gone by now, as Open returns only plain values and its harness ends with
    // it.
    EXPECT_EQ(Open(false), predictable);
}

}  // namespace
