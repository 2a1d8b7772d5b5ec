#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "Stopwatch.h"
#include "battle/mode/NavigationUtils.h"
#include "content/ConfigManager.h"
#include "engine/core/JsonCodecs.h"
#include "engine/input/Input.h"
#include "support/game/TrainingGround.h"

using namespace Engine;
using namespace Orbisvale;

namespace {

/// A hero who walks in circles among imps, where nobody can be hurt. Whole frames run, so that clips and paths move
/// on, but only their fixed steps are measured: callbacks and contacts.
class Crowd {
public:
    Crowd(int count, float nearest, std::optional<float> speed = {}) {
        const auto imp = BattleController::ConfigManager().EnemyDatas()->GetDataByID(BattleHarness::EnemyID("E01"));
        TrainingGround::Rewrite<Enemy>(*imp, [&](Enemy& record) {
            record.stats->hp = 1e6f;
            if (speed) record.stats->movementSpeed = *speed;
        });
        BattleHarness::Hero().canBeDamaged = false;
        for (int place = 0; BattleHarness::Enemies().CurrentEnemiesCount() < count; ++place) {
            // A sunflower's spiral: even, however many there are.
            const auto index = static_cast<float>(place);
            const Vector3 offset = Euler(0, index * 137.5f, 0) * kForward * std::sqrt(nearest * nearest + index);
            if (NavigationUtils::CanReachPlayer(offset)) game.SpawnEnemy("E01", offset)->canBeDamaged = false;
        }
        game.App().AddStep(EPhase::Input, [this] { start = Read(); });
        game.App().AddStep(EPhase::Physics, [this] { end = Read(); });
    }

    void Arm(std::initializer_list<std::string_view> skills) {
        for (const std::string_view code : skills) TrainingGround::Learn(game, code, 5);
        for (const auto& enemy : BattleHarness::Enemies().Enemies()) enemy->canBeDamaged = true;
    }

    void Step(int count = 1) {
        for (int step = 0; step < count; ++step) {
            degrees += 2;
            const Vector3 way = Euler(0, degrees, 0) * kForward;
            Shared<Input>().Feed(StickInput{EStick::TouchStick, {way.x, way.z}});
            game.Steps(1);
        }
    }

    double Seconds() const { return end.seconds - start.seconds; }
    std::int64_t Allocations() const { return end.allocations - start.allocations; }

private:
    struct Reading {
        double seconds = 0;
        std::int64_t allocations = 0;
    };

    static Reading Read() { return {ThreadSeconds(), AllocationCount()}; }

    BattleHarness game{{.mode = EGameMode::Endless, .quiet = true}};
    Reading start;
    Reading end;
    float degrees = 0;
};

/// The crowd has closed in, and presses on the hero.
void BattleStep(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)), 4);
    crowd.Step(300);
    for (auto _ : state) {
        crowd.Step();
        state.SetIterationTime(crowd.Seconds());
    }
}
BENCHMARK(BattleStep)->Arg(20)->Arg(100)->Arg(500)->Iterations(510)->UseManualTime()->Unit(benchmark::kMicrosecond);

/// The same crowd under four combat and four enhance skills at their top level. Every hit lands, and none kills. Zones
/// and shots work outside the fixed step, so "frame_us" gives the whole frame without drawing.
void BattleStepWithSkills(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)), 4);
    crowd.Arm({"CBT-01", "CBT-03", "CBT-04", "CBT-06", "EHC-05", "EHC-06", "EHC-07", "EHC-08"});
    crowd.Step(300);
    const double start = ThreadSeconds();
    for (auto _ : state) {
        crowd.Step();
        state.SetIterationTime(crowd.Seconds());
    }
    state.counters["enemies"] = BattleHarness::Enemies().CurrentEnemiesCount();
    state.counters["frame_us"] =
        benchmark::Counter((ThreadSeconds() - start) * 1e6, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BattleStepWithSkills)->Arg(20)->Iterations(510)->UseManualTime()->Unit(benchmark::kMicrosecond);

/// Everyone walks, too slowly to come within the weapon's reach. The battle seconds, which ask for paths and write
/// texts, are not counted.
void BattleWalk(benchmark::State& state) {
    Crowd crowd(100, 35, /*speed=*/3);
    crowd.Step(102);
    std::int64_t made = 0;
    for (auto _ : state) {
        const float second = BattleHarness::Battle().TotalPlayTime();
        crowd.Step();
        state.SetIterationTime(crowd.Seconds());
        if (BattleHarness::Battle().TotalPlayTime() == second) made += crowd.Allocations();
    }
    state.counters["allocations"] = static_cast<double>(made);
}
BENCHMARK(BattleWalk)->Iterations(153)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
