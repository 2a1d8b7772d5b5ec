/*
 * Spawns particle effects from inline JSON templates, steps time by hand and counts the live
 * particles. The harness has to exist before a node is spawned, since it holds the template. The
 * tests cover emission at different frame lengths, the end and reuse of an effect with children,
 * and control of a child through its parent.
 */
#include <gmock/gmock.h>

#include "engine/core/Random.h"
#include "engine/render/ParticleEffect.h"
#include "support/engine/EngineHarness.h"

namespace {

using namespace Engine;

struct Played {
    explicit Played(const std::string& json)
        : harness({.assets = {{"templates/Effect.json", json}}}),
          node(EngineHarness::Spawn("Effect")),
          effect(node->GetComponent<ParticleEffect>()) {}

    EngineHarness harness;
    Ref<Node> node;
    Ref<ParticleEffect> effect;
};

TEST(ParticleEffect, EmitsTheSameWhateverTheFrameLength) {
    // Life 9 outlasts the two seconds played, so the first three counts are totals. Bursts at 0,
    // 0.3, 0.6 and 0.9 give 4 * 3 = 12. A rate of 20.5 for one second gives 20: the delay
    // postpones that second but does not shorten it. A particle that stays goes when its effect
    // ends.
    const std::pair<const char*, int> cases[] = {{R"("burst": 7)", 7},
                                                 {R"("burst": 3, "every": 0.3)", 12},
                                                 {R"("rate": 20.5, "delay": 0.4)", 20},
                                                 {R"("burst": 1, "stays": true)", 0}};
    for (const auto& [layer, expected] : cases) {
        for (const float frame : {0.01f, 0.25f}) {
            Played played(R"({"ParticleEffect": {"duration": 1, "layers": {"a": {"life": 9, )" + std::string(layer) +
                          "}}}}");
            for (float time = 0; time < 2; time += frame) played.harness.Frame(frame);
            EXPECT_EQ(played.effect->ParticleCount(), expected) << layer << " at " << frame;
            EXPECT_FALSE(played.effect->IsEmitting());
        }
    }
}

TEST(ParticleEffect, APooledEffectWaitsForItsChildrenAndForThePauseAndPlaysAgain) {
    Played played(R"({"ParticleEffect": {"deactivateWhenDone": true, "layers": {"a": {"burst": 2, "life": 0.2}}},
                      "children": {"Smoke": {"ParticleEffect": {"layers": {"a": {"burst": 1, "life": 1}}}}}})");
    // Rolled on a copy, so that the shared stream does not advance; the last check then shows that
    // the effects drew nothing from it.
    const std::uint64_t nextRoll = RandomStream(Random::Stream()).Next();
    for (int use = 0; use < 2; ++use) {
        played.node->SetActive(true);
        played.harness.Advance(0.1f);
        EXPECT_EQ(played.effect->ParticleCount(), 2u);
        // At 0.8 s the parent's own particles are gone, but Smoke's lives until 1 s. The paused
        // second must not age it; 0.3 s more does.
        played.harness.Advance(0.7f);
        Time::SetScale(0);
        played.harness.Advance(1);
        EXPECT_TRUE(played.node->IsSwitchedOn());
        Time::SetScale(1);
        played.harness.Advance(0.3f);
        EXPECT_FALSE(played.node->IsSwitchedOn());
    }
    EXPECT_EQ(Random::Stream().Next(), nextRoll);
}

TEST(ParticleEffect, PlayStopAndClearReachTheChildren) {
    Played played(R"({"ParticleEffect": {"playOnEnable": false}, "children": {"Body": {"ParticleEffect": {
        "playOnEnable": false, "loop": true, "layers": {"core": {"burst": 1, "stays": true}, "wake": {"perUnit": 2, "life": 1}}}}}})");
    const auto body = played.node->Find("Body")->GetComponent<ParticleEffect>();
    const auto countAfterMoving = [&](float x) {
        played.node->SetPosition({x, 0, 0});
        played.harness.Frame();
        return body->ParticleCount();
    };
    EXPECT_EQ(countAfterMoving(1), 0u);
    played.effect->Play();
    EXPECT_EQ(countAfterMoving(2), 1u);
    played.effect->Play();
    // Two units at 2 per unit add 4 to the core, and the second Play does not burst again.
    EXPECT_EQ(countAfterMoving(4), 5u);
    EXPECT_EQ(countAfterMoving(90), 5u) << "a jump leaves no wake";
    played.effect->Stop();
    // Stop ends the core, while the 4 wake particles live on and no new ones join them.
    EXPECT_EQ(countAfterMoving(92), 4u);
    played.effect->Clear();
    EXPECT_FALSE(body->IsPlaying());
}

}  // namespace
