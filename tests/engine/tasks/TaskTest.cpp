/*
 * Steps coroutine tasks through an engine harness and reads what they leave behind: a string, a
 * counter or the log's count of exceptions. The harness comes first in each test, before the nodes
 * and tasks that run on it. Twice, Await and FailLater are plain coroutines to nest, hold or
 * forget, while Errand supplies routines that belong to a component.
 */
#include <gmock/gmock.h>

#include "engine/core/ScopeGuard.h"
#include "engine/scene/Registration.h"
#include "engine/scene/Scenes.h"
#include "support/engine/EngineHarness.h"

using namespace Engine;

namespace {

class Errand : public Component {
public:
    // Resumes after the scene load has taken its component away. Reading `name` must still work
    // then, but using the node must end the coroutine, so the last append is never reached.
    Task<> Outlive(std::string* trail) {
        co_await Wait::RealSeconds(1);
        *trail += name;
        GetNode()->SetActive(false);
        *trail += " went too far";
    }

    // The body runs before the first wait, so starting the routine already counts one tick.
    Task<> Tick(int* ticks) {
        for (;; co_await Wait::NextFrame()) {
            if (++*ticks == stopAt) StopRoutines();
        }
    }

    std::string name = "a name long enough to live on the heap";
    int stopAt = -1;
};

ENGINE_COMPONENT(Errand);

// The guard lives in the coroutine's frame, so `released` goes up when the frame ends, be it by a
// result, an error or being dropped unfinished.
Task<int> Twice(Task<int> inner, int* released) {
    const ScopeGuard guard([released] { ++*released; });
    co_return 2 * co_await inner;
}

Task<> Await(Wait wait) {
    co_await wait;
}

Task<int> FailLater() {
    co_await Wait::NextFrame();
    throw std::runtime_error("no luck");
}

}  // namespace

TEST(Task, OutlivesItsComponentAndSceneAndThenEndsQuietly) {
    EngineHarness harness({.assets = {{"scenes/Empty.json", "{}"}}});
    const auto errand = Node::Create("Errand")->AddComponent<Errand>();
    std::string trail;
    errand->Outlive(&trail).Forget();
    harness.Await(Scenes::Load("Empty")->Finished());
    ASSERT_FALSE(errand);
    harness.Advance(2);
    EXPECT_EQ(trail, "a name long enough to live on the heap");
    EXPECT_EQ(Log::ExceptionCount(), 0);
}

TEST(Task, ASourceAnswersEveryWaiterOnce) {
    EngineHarness harness;
    int released = 0;
    const CompletionSource<int> source;
    const auto first = Twice(source.GetTask(), &released);
    const auto second = Twice(source.GetTask(), &released);
    EXPECT_TRUE(source.TrySetResult(4));
    EXPECT_FALSE(source.TrySetResult(5));
    // The third waiter comes after the result and still gets 4. Three times 2 * 4 is 24, so the
    // refused 5 reached nobody.
    EXPECT_EQ(first.Get() + second.Get() + Twice(source.GetTask(), &released).Get(), 24);
}

TEST(Task, WaitersThatCanNeverBeAnsweredAreFreed) {
    EngineHarness harness;
    int released = 0;
    std::optional<CompletionSource<int>> source = CompletionSource<int>();
    const auto orphan = source->GetTask();
    const auto outer = Twice(Twice(orphan, &released), &released);
    // With the source gone nothing can answer, so both nested frames are freed although `outer` is
    // still held.
    source.reset();
    EXPECT_EQ(released, 2);
    EXPECT_FALSE(outer.IsDone());
    Twice(orphan, &released).Forget();
    EXPECT_EQ(released, 3);
}

TEST(Task, AnErrorTravelsToTheAwaitOrElseToTheLog) {
    EngineHarness harness;
    int released = 0;
    EXPECT_THROW(harness.Await(Twice(FailLater(), &released)), std::runtime_error);
    EXPECT_EQ(Log::ExceptionCount(), 0);
    // Nobody awaits this one, so its error goes to the log once the next frame resumes it.
    Twice(FailLater(), &released).Forget();
    harness.Frame();
    EXPECT_EQ(Log::ExceptionCount(), 1);
}

TEST(Task, APauseStopsOnlyTheScaledWaits) {
    EngineHarness harness;
    Time::SetScale(0);
    CancellationSource cancellation;
    const auto scaled = Await(Wait::Seconds(0.5f));
    const auto step = Await(Wait::FixedStep());
    const auto real = Await(Wait::RealSeconds(0.5f));
    const auto cancelled = Await(Wait::Seconds(0.5f, cancellation.Token()));
    // Thirty frames make the half second, so 29 leave the real-time wait one short.
    harness.Frames(29);
    EXPECT_FALSE(real.IsDone());
    cancellation.Cancel();
    harness.Frame();
    EXPECT_TRUE(real.IsDone());
    EXPECT_THROW(cancelled.Get(), Cancelled);
    EXPECT_FALSE(scaled.IsDone() || step.IsDone());
    Time::SetScale(1);
    harness.Frames(30);
    EXPECT_TRUE(scaled.IsDone() && step.IsDone());
}

TEST(Task, RoutinesAndDelayedCallsStopWithTheirComponent) {
    EngineHarness harness;
    const auto errand = Node::Create("Errand")->AddComponent<Errand>();
    int ticks = 0;
    errand->stopAt = 3;
    errand->StartRoutine(errand->Tick(&ticks));
    harness.Frames(10);
    EXPECT_EQ(ticks, 3);

    int calls = 0;
    // `ticks` is 3 already, so the first tick makes it 4 and passes `stopAt`. Only the
    // deactivation ends this run, while the 0.1 second call still comes and the one second call is
    // lost with the node.
    errand->StartRoutine(errand->Tick(&ticks));
    errand->CallLater(0.1f, [&] { ++calls; });
    errand->CallLater(1, [&] { calls += 10; });
    errand->GetNode()->SetActive(false);
    harness.Advance(0.5f);
    errand->GetNode()->Destroy();
    harness.Advance(1);
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(calls, 1);
}
