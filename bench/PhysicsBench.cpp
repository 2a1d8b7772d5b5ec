/*
 * Sets a crowd of character controllers against bare Bullet sweeps, and times physics queries and
 * triggers as well. `PackedCrowd` lays the floor and presses the characters toward the centre
 * before any timing, so the cases that use it begin with a crowd already gathered. Two cases hand
 * their work to `Measure`, which adds an allocation count to the time, and the other two write
 * their own loops. Each case builds its `EngineHarness` before it calls the scene helpers.
 */
#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>

#include <deque>

#include "Allocations.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Physics.h"
#include "support/engine/EngineHarness.h"
#include "support/engine/PhysicsScenes.h"

using namespace Engine;
using namespace PhysicsScenes;

namespace {

void Press(const std::vector<Ref<CharacterController>>& crowd, Vector3 goal = kZero) {
    for (const auto& character : crowd) StepToward(*character, goal);
}

std::vector<Ref<CharacterController>> PackedCrowd(int count) {
    Floor();
    const auto crowd = Crowd(count);
    for (int step = 0; step < 200; ++step) Press(crowd);
    return crowd;
}

/// Times `work`, and reports how often it allocated.
template <class Work>
void Measure(benchmark::State& state, const Work& work) {
    // One run outside the loop keeps what only a first call allocates out of the count.
    work();
    std::int64_t made = 0;
    for (auto _ : state) {
        const std::int64_t before = AllocationCount();
        work();
        // A total over all timed iterations, not an average, and of this thread alone, since the
        // counter is thread-local.
        made += AllocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(made);
}

/// The yardstick for `ControllerCrowd`: one sweep of Bullet's own for each capsule of the same crowd.
void BareSweep(benchmark::State& state) {
    struct IgnoringSelf : btCollisionWorld::ClosestConvexResultCallback {
        using ClosestConvexResultCallback::ClosestConvexResultCallback;
        // A capsule overlaps itself where its sweep starts, so without this filter it could be
        // reported as its own nearest hit.
        bool needsCollision(btBroadphaseProxy* proxy) const override { return proxy->m_clientObject != self; }
        const btCollisionObject* self = nullptr;
    };

    EngineHarness harness;
    // Radius 0.5, and 1 between the centres of the two caps, so 2 units tall in all.
    btCapsuleShape capsule(0.5, 1);
    // The world keeps pointers to these objects, and a deque does not move its elements as it
    // grows. They are declared before the world, so that it is destroyed first, while they still
    // exist.
    std::deque<btCollisionObject> objects;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btCollisionWorld world(&dispatcher, &broadphase, &configuration);
    for (const auto& character : PackedCrowd(state.range(0))) {
        btCollisionObject& object = objects.emplace_back();
        object.setCollisionShape(&capsule);
        // The position is set before the object is added, because adding it computes its bounds
        // from the transform.
        object.getWorldTransform().setOrigin(ToBullet(character->GetNode()->Position()));
        world.addCollisionObject(&object);
    }

    for (auto _ : state) {
        for (const btCollisionObject& object : objects) {
            const btTransform& from = object.getWorldTransform();
            // At most 0.08 toward the centre: a capsule 5 units off sweeps 0.08, one 0.05 off
            // sweeps 0.05. The objects themselves never move, so every iteration repeats the same
            // sweeps.
            const Vector3 stride = ClampLength(Flat(-FromBullet(from.getOrigin())), 0.08f);
            const btTransform to(from.getBasis(), from.getOrigin() + ToBullet(stride));
            IgnoringSelf result(from.getOrigin(), to.getOrigin());
            result.self = &object;
            world.convexSweepTest(&capsule, from, to, result);
            benchmark::DoNotOptimize(result.m_closestHitFraction);
        }
    }
}
BENCHMARK(BareSweep)->Arg(20)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

/// One step of a crowd that presses toward a circling point, and so never comes to rest.
void ControllerCrowd(benchmark::State& state) {
    EngineHarness harness;
    const auto crowd = PackedCrowd(state.range(0));
    float degrees = 0;
    const auto step = [&] { Press(crowd, AngleAxis(degrees += 1, kUp) * kForward * 3.0f); };
    // At one degree a step, 360 steps take the goal once round its circle before `Measure` starts.
    for (int warming = 0; warming < 360; ++warming) step();
    Measure(state, step);
}
BENCHMARK(ControllerCrowd)->Arg(20)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

/// One query of each kind into a crowd.
void Queries(benchmark::State& state) {
    EngineHarness harness;
    PackedCrowd(100);
    std::array<Ref<Collider>, 16> found;
    std::array<CastHit, 16> hits;
    Measure(state, [&] {
        Physics::OverlapSphere(kUp, 2, found);
        Physics::OverlapBox(kUp, {0, 5, 0}, {}, found);
        Physics::CastRay({kUp, kRight}, 20, hits);
        Physics::CastSphere({kUp, kForward}, 1, 20, hits);
    });
}
BENCHMARK(Queries)->Unit(benchmark::kMicrosecond);

/// A frame of one fixed step, in which a character walks among so many triggers.
void RestingTriggers(benchmark::State& state) {
    EngineHarness harness;
    Floor();
    // Rows of 32, one unit apart: index 0 stands at (-16, 1, -16) and index 999 at (-9, 1, 15).
    for (int index = 0; index < state.range(0); ++index) Trigger(Vector3(index % 32 - 16, 1, index / 32 - 16), 0.4f);
    const auto walker = Character(0, 0);
    float degrees = 0;
    for (auto _ : state) {
        StepToward(*walker, AngleAxis(degrees += 1, kUp) * kForward * 10.0f);
        harness.Frame(Time::kFixedDelta);
    }
}
BENCHMARK(RestingTriggers)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
