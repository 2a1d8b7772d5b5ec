/*
 * Plays tweens on a single node while the harness advances time, then compares the node's place or
 * scale and the order of the callbacks. Callbacks add words to a shared `trail`, so one string
 * shows both which ran and in what order.
 */
#include "engine/tween/Tween.h"

#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "support/engine/EngineHarness.h"

using namespace Engine;

class TweenTest : public testing::Test {
protected:
    // Declared before the node, so it is built first and torn down last.
    EngineHarness harness;
    Ref<Node> node = Node::Create("Node");
    std::string trail;

    auto Note(std::string text) {
        return [this, text] { trail += text; };
    }
};

TEST_F(TweenTest, EasesOutByDefaultAlsoOnAnInactiveNodeAndDiesWithIt) {
    node->SetActive(false);
    const Tween tween = Tween::Move(node, {8, 0, 0}, 1).OnComplete(Note("done"));
    harness.Advance(0.5f);
    // Halfway in time the ease has covered 1 - 0.5 * 0.5 = 0.75 of the way, and 0.75 * 8 is 6. A
    // linear move would be at 4.
    EXPECT_NEAR(node->Position().x, 6, 1e-3f);
    const auto finished = tween.Finished();
    node->Destroy();
    harness.Advance(1);
    EXPECT_TRUE(finished.IsDone());
    EXPECT_EQ(trail, "");
}

TEST_F(TweenTest, APauseStopsAllButRealTimeTweens) {
    Time::SetScale(0);
    // Even a tween of no length must wait while time stands still.
    Tween::Scale(node, kZero, 0).OnUpdate(Note("scaled"));
    Tween::Move(node, kUp, 0).InRealTime().OnComplete(Note("real"));
    harness.Frames(3);
    EXPECT_EQ(trail, "real");
    EXPECT_EQ(node->Position(), kUp);
}

TEST_F(TweenTest, MayBeKilledAndStartedFromItsOwnCallback) {
    Tween tween;
    tween = Tween::Move(node, kRight, 1).OnComplete(Note("first ")).OnUpdate([&] {
        Tween::KillAll(node, true);
        // Starts the follow-up only while nothing is noted, so a later update cannot start
        // another.
        if (trail.empty()) tween = Tween::After(node, 0.1f, Note("second"));
    });
    harness.Advance(1);
    EXPECT_EQ(node->Position(), kRight);
    EXPECT_EQ(trail, "first second");
}

TEST_F(TweenTest, KillingCanCompleteFirst) {
    Tween::PunchScale(node, kOne, 1).OnComplete(Note("complete ")).OnKill(Note("killed"));
    harness.Frames(3);
    EXPECT_GT(node->LocalScale().x, 1);
    Tween::KillAll(node, true);
    EXPECT_EQ(node->LocalScale(), kOne);
    EXPECT_EQ(trail, "complete killed");
}

TEST_F(TweenTest, ASequenceRunsEveryStepOfEveryLoop) {
    Tween::Sequence(node)
        .Append(Tween::Move(node, kRight, 0.1f))
        .Join(Tween::Scale(node, kOne * 3.0f, 0.3f))
        .ThenCall(Note("a"))
        .Append(Tween::Move(node, kUp, 0.1f))
        .ThenCall(Note("b"))
        .Loops(2)
        .OnComplete(Note("!"));
    // The joined scale stretches the first step to 0.3 seconds, so at 0.2 the move has ended but
    // "a" is still to come. A loop takes 0.3 + 0.1 seconds, and two fit in the 1.2 seconds.
    harness.Advance(0.2f);
    EXPECT_EQ(node->Position(), kRight);
    EXPECT_EQ(trail, "");
    harness.Advance(1);
    EXPECT_EQ(trail, "abab!");
    EXPECT_EQ(node->Position(), kUp);
}

TEST_F(TweenTest, AYoyoComesBack) {
    Tween::Move(node, kRight, 0.5f).Ease(EEase::Linear).Delay(0.5f).Loops(Tween::kForever, ELoop::Yoyo);
    // After the delay 0.9 seconds remain: 0.5 to go over and 0.4 of the way back, which leaves 1 -
    // 0.4 / 0.5 = 0.2.
    harness.Advance(1.4f);
    EXPECT_NEAR(node->Position().x, 0.2f, 1e-3f);
}
