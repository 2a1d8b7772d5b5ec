/*
 * Plays whole battles on a stage with waves and spawn rules of the tests' own, and checks which
 * enemies come, when, where and in what order. A Stage is filled with waves and rules first, Begin
 * then enters the battle and starts the clock, and Watch runs it while noting each new enemy. The
 * last test does without Stage and changes the boss of the map before it enters the battle.
 */
#include <gmock/gmock.h>

#include "battle/enemies/AutoSpawner.h"
#include "battle/enemies/WaveSpawner.h"
#include "battle/mode/GameModeController.h"
#include "battle/mode/MapControl.h"
#include "content/ConfigManager.h"
#include "engine/core/Text.h"
#include "support/game/BattleHarness.h"

using namespace Engine;
using namespace Orbisvale;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The first stage with waves and rules of the test's own, and a field where nobody moves or is hurt.
class Stage : public BattleHarness {
public:
    struct Arrival {
        std::string code;
        float time;
        float distance;
    };

    // The battle is not entered yet, so that waves and rules can still be put into the record
    // before Begin does so.
    explicit Stage(EGameMode mode = EGameMode::Mission) : BattleHarness({.mode = mode, .enter = false}) {
        record->waves.clear();
        record->autoBehaviors.clear();
    }

    static int Id(std::string_view code) { return Text::ParseInt(EnemyID(code)).value_or(0); }

    // Ids count up from 1 in the order of the calls. A share of -1 can't be undercut, so a wave
    // lasts its full time unless the caller sets enemyCountRemaining through the returned
    // reference to the record's own wave.
    Wave& AddWave(int seconds, const std::vector<std::pair<int, int>>& amountsById) {
        Wave wave{.id = static_cast<int>(record->waves.size()) + 1, .duration = seconds, .enemyCountRemaining = -1};
        for (const auto& [id, amount] : amountsById) {
            wave.enemies.push_back(MakeRecord(Enemy{.enemyId = id, .amount = amount}));
        }
        return *record->waves.emplace_back(MakeRecord(wave));
    }

    void AddMiniBossWave(std::string_view code, float at) {
        Wave& wave = AddWave(1, {{Id(code), 1}});
        wave.isMiniBossWave = true;
        wave.bossSpawnDelay = at;
    }

    void AddRule(AutoBehavior rule, std::string_view code, int amount = 1) {
        rule.autoBehaviorDetails = {MakeRecord(AutoBehaviorDetail{.enemyId = Id(code), .amount = amount})};
        record->autoBehaviors.push_back(MakeRecord(rule));
    }

    // The listener is added only after Enter, which is why loadedWaves lacks the first wave.
    void Begin() {
        Enter();
        began = Time::Now();
        Hero().canBeDamaged = false;
        Enemies().OnLoadWave.Add([this](const Data::CMS::WaveModel& wave) {
            loadedWaves.push_back(wave.WaveIndex());
            loadTimes.push_back(Battle().TotalPlayTime());
        });
    }

    // The condition never holds, so the full time is always run; it serves to look at the enemies
    // along the way.
    void Watch(float seconds) {
        RunUntil(
            [this] {
                for (const auto& enemy : Enemies().Enemies()) {
                    // The flag doubles as the mark of an enemy already noted: exchange yields true
                    // the first time and false from then on.
                    if (!std::exchange(enemy->canBeDamaged, false)) continue;
                    enemy->SetMoveSpdModify(0);
                    arrivals.push_back({enemy->EnemyModel()->Code(), Time::Now() - began,
                                        glm::length(Flat(enemy->Position() - Hero().Position()))});
                }
                return false;
            },
            seconds);
    }

    std::vector<std::string> Codes() const {
        std::vector<std::string> codes;
        for (const Arrival& arrival : arrivals) codes.push_back(arrival.code);
        return codes;
    }

    RecordPtr<MapItem> record = BattleController::ConfigManager().MapDatas()->Datas().front()->MapData();
    std::vector<Arrival> arrivals;
    /// From the second on.
    std::vector<int> loadedWaves;
    std::vector<float> loadTimes;

private:
    float began = 0;
};

TEST(Waves, SpreadOverTheirTimeAroundTheHeroAndLoseWhatIsOverTheCap) {
    Stage stage;
    // Thirty over 30 seconds make one a second, so the eleventh is due at 10. The other two
    // entries may yield neither an enemy nor an error.
    stage.AddWave(30, {{Stage::Id("E01"), 30}, {Stage::Id("E02"), 0}, {987654, 5}});
    // An empty wave to follow, as a mission would otherwise repeat the first and send more.
    stage.AddWave(100, {});
    stage.Begin();
    stage.Watch(35);

    ASSERT_EQ(stage.arrivals.size(), 20u);
    for (const auto& [code, time, distance] : stage.arrivals) {
        EXPECT_EQ(code, "E01");
        EXPECT_THAT(distance, testing::AllOf(testing::Gt(19.8f), testing::Lt(40.2f)));
    }
    EXPECT_NEAR(stage.arrivals[10].time, 10, 0.4f);
    for (const auto& enemy : Stage::Enemies().Enemies()) EXPECT_NEAR(enemy->Position().y, 1, 0.1f);

    // Had the ten over the cap been kept waiting, the higher cap would let them in now.
    Stage::Enemies().maxEnemySpawned = 100;
    stage.Watch(5);
    EXPECT_EQ(stage.arrivals.size(), 20u);
    EXPECT_THAT(stage.Errors(), IsEmpty());
}

TEST(Waves, AQueuedWaveDrainsTheEntriesItWasGiven) {
    Stage stage;
    stage.AddWave(100, {});
    stage.Begin();
    const Data::SpawnEnemyList entries{
        std::make_shared<Data::SpawnEnemyModel>(Data::SpawnEnemyModel{.enemyID = Stage::EnemyID("E01"), .amount = 3})};
    Stage::Enemies().EnqueueSpawnData(entries, 3);
    stage.Watch(5);

    EXPECT_THAT(stage.Codes(), ElementsAre("E01", "E01", "E01"));
    // The caller's own entry is counted down, from 3 to 0, so the list can't be queued again as it
    // is.
    EXPECT_EQ(entries[0]->amount, 0);
}

TEST(Waves, ComeEarlyOnAThinFieldAndAMissionRepeatsItsLast) {
    Stage stage;
    // Two of three alive is 0.67, which is under 0.7, so the next wave comes at 5 seconds instead
    // of 10.
    stage.AddWave(10, {{Stage::Id("E01"), 3}}).enemyCountRemaining = 0.7f;
    stage.AddWave(20, {{Stage::Id("E01"), 20}}).enemyCountRemaining = 0.2f;
    stage.AddWave(4, {});
    stage.Begin();
    stage.Watch(36);

    // Two of three are alive at half time; of the second wave's 22, too many always are.
    EXPECT_THAT(stage.loadedWaves, ElementsAre(2, 3, 3, 3));
    // The second wave takes its full 20 seconds, from 5 to 25, and the empty last one then comes
    // every 4. The next would be due at 37, after the watch ends.
    EXPECT_THAT(stage.loadTimes, ElementsAre(5, 25, 29, 33));
    EXPECT_EQ(Stage::Battle().WaveCount(), 5);
    // The table is asked for the wave after the last each time, and says that it has none.
    const std::string pastTheLast = "GetDataByWaveIndex: Wave index 4 is out of range.";
    EXPECT_THAT(stage.Errors(), ElementsAre(pastTheLast, pastTheLast));
}

TEST(Waves, EndlessModeDrawsRoundsOfTheLastTenAndGrowsHarderWithEach) {
    Stage stage(EGameMode::Endless);
    for (int wave = 0; wave < 12; ++wave) stage.AddWave(30, {});
    stage.Begin();
    // Cleared first, so that each call returns just its own waves.
    const auto skip = [&](int waves) {
        stage.loadedWaves.clear();
        for (int wave = 0; wave < waves; ++wave) Stage::Battle().Cheat_NextWave();
        return stage.loadedWaves;
    };

    EXPECT_THAT(skip(10), ElementsAre(2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
    EXPECT_EQ(Stage::Battle().EnemyWaveScaler(), 1);
    // Each full round of ten adds half of endlessScaler: 0.5 times it after the first, once the
    // whole after the second.
    for (const float difficulty : {1.5f, 2.0f}) {
        EXPECT_THAT(skip(10), testing::UnorderedElementsAre(3, 4, 5, 6, 7, 8, 9, 10, 11, 12));
        EXPECT_FLOAT_EQ(Stage::Battle().EnemyWaveScaler(), 1 + stage.record->endlessScaler * (difficulty - 1));
    }
}

TEST(Waves, MiniBossesCutInLastFirstAndTheWaveThenGoesOn) {
    Stage stage;
    stage.AddWave(12, {{Stage::Id("E01"), 3}});
    stage.AddWave(100, {});
    stage.AddMiniBossWave("MB01", 2);
    stage.AddMiniBossWave("E03", 2);
    stage.Begin();
    stage.Watch(20);
    // The wave's three would be due at 0, 4 and 8 seconds. Both mini bosses are due at 2, and the
    // one added last goes ahead.
    EXPECT_THAT(stage.Codes(), ElementsAre("E01", "E03", "MB01", "E01", "E01"));
}

TEST(SpawnRules, TheHeaviestThatFitsFiresAndChanceRulesTakeTurns) {
    Stage stage;
    stage.AddWave(100, {});
    const auto rule = [](int weight, const char* trigger, float value, int maxPolygon = 99999, int minEnemies = 99) {
        return AutoBehavior{.weight = weight,
                            .maxPolygon = maxPolygon,
                            .minEnemies = minEnemies,
                            .triggerType = trigger,
                            .triggerValue = value};
    };
    stage.AddRule(rule(1, "probability", 1), "E01", 2);
    stage.AddRule(rule(1, "probability", 1), "E02");
    stage.AddRule(rule(5, "timer", 25), "E03");
    stage.AddRule(rule(9, "timer", 1, /*maxPolygon=*/1000), "E04", 2);
    stage.AddRule(rule(9, "timer", 1, 99999, /*minEnemies=*/2), "E05");
    stage.Begin();
    // The cap does not bind the rules: their enemies come even with it at 0.
    Stage::Enemies().maxEnemySpawned = 0;
    stage.Watch(45);

    // Five firings: the two chance rules alternate, the 25 second timer outweighs them once, and
    // E02 then takes the turn it was still due. The rules of weight 9 would go before them all,
    // but E04 is held back by its maxPolygon and E05 by its minEnemies.
    EXPECT_THAT(stage.Codes(), ElementsAre("E01", "E01", "E02", "E01", "E01", "E03", "E02"));
    EXPECT_NEAR(stage.arrivals.back().time, 40, 0.3f);
}

TEST(Arena, ABossThatCannotComeDoesNotShutTheHeroIn) {
    for (const bool hasBoss : {true, false}) {
        BattleHarness game({.enter = false});
        const auto stages = BattleController::ConfigManager().MapDatas()->Datas();
        const auto record = stages[0]->MapData();
        record->boss->enemyNo = "B99";
        if (!hasBoss) record->boss = nullptr;
        *stages[0] = Data::CMS::MapModel(record);
        game.Enter();

        const auto arena = BattleHarness::Battle().MapControl()->GetNode()->Find("Arena");
        // Put up by hand, so that finding them off afterwards means that the failed entry took
        // them down.
        arena->Find("Walls")->SetActive(true);
        BattleHarness::Battle().OnPlayerEnterBossArena(arena);
        game.Advance(0.5f);

        EXPECT_TRUE(game.Logged(hasBoss ? "B99" : "Boss map data not found!"));
        EXPECT_FALSE(arena->Find("Walls")->IsSwitchedOn());
        EXPECT_FALSE(BattleHarness::Battle().IsFightingMapBoss());
        EXPECT_FALSE(BattleHarness::Battle().GameModeController()->HasKillMapBoss());
        EXPECT_TRUE(BattleHarness::Enemies().WaveSpawnerControl().IsSpawning());
        EXPECT_TRUE(BattleHarness::Enemies().AutoSpawnerControl().IsSpawning());
    }
}

}  // namespace
