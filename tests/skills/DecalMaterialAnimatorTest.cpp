/*
 * Plays named animations on a spawned decal and reads the exposure of its material after set frame
 * times. Mark spawns the node from the JSON template and counts the end callbacks. The harness
 * must exist first, since it supplies the template and moves time.
 */
#include "skills/projectiles/DecalMaterialAnimator.h"

#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "support/engine/EngineHarness.h"

using namespace Engine;
using Orbisvale::Common::DecalMaterialAnimator;

namespace {

// A key without a timeKey counts as time 0, so "Hide" runs from 3 to 0 in half a second.
constexpr const char* kMark = R"({
  "GroundDecal": {"material": {"exposure": 7}},
  "DecalMaterialAnimator": {"decalProjector": "/", "animationDataSets": [
    {"animationName": "Hide", "materialAnimationDatas": [
      {"propertyName": "_Exposure", "animationDataArray": [{"value": 3}, {"timeKey": 0.5, "value": 0}]},
      {"propertyName": "_Alpha"}]},
    {"animationName": "Jump", "materialAnimationDatas": [
      {"propertyName": "_Exposure", "animationDataArray": [
        {"value": 0}, {"timeKey": 0.125, "value": 1}, {"timeKey": 0.125, "value": 5}, {"timeKey": 0.5, "value": 8}]}]}
  ]}})";

struct Mark {
    float Exposure() const { return node->GetComponent<Renderer>()->SharedMaterial()->exposure; }
    void Play(std::string_view name) {
        node->GetComponent<DecalMaterialAnimator>()->PlayAnimation(name, [this] { ++ends; });
    }

    Ref<Node> node = EngineHarness::Spawn("Mark");
    int ends = 0;
};

class DecalAnimator : public testing::Test {
protected:
    EngineHarness game{{.assets = {{"templates/Mark.json", kMark}}}};
};

TEST_F(DecalAnimator, InterpolatesItsOwnCopyAndEndsOnce) {
    Mark mark;
    const Mark other;
    // The name matches despite its spaces and lower case. After 0.25 of 0.5 seconds, 3 has fallen
    // to 1.5.
    mark.Play(" hide ");
    game.Frame(0.125f);
    game.Frame(0.125f);
    EXPECT_FLOAT_EQ(mark.Exposure(), 1.5f);
    EXPECT_EQ(other.Exposure(), 7);
    EXPECT_EQ(mark.ends, 0);
    game.Advance(1);
    EXPECT_EQ(mark.Exposure(), 0);
    EXPECT_EQ(mark.ends, 1);
}

TEST_F(DecalAnimator, TwoKeysAtOneTimeAreAJump) {
    Mark mark;
    mark.Play("Jump");
    game.Frame(0.125f);
    // The later of the two keys wins at their shared time. A third of the way from 5 to 8 then
    // gives 6.
    EXPECT_EQ(mark.Exposure(), 5);
    game.Frame(0.125f);
    EXPECT_FLOAT_EQ(mark.Exposure(), 6);
}

TEST_F(DecalAnimator, AnUnknownNameStopsWhatPlayedAndNeverEnds) {
    Mark mark;
    mark.Play("Hide");
    mark.Play("Wobble");
    game.Advance(1);
    EXPECT_EQ(mark.Exposure(), 7);
    EXPECT_EQ(mark.ends, 0);
}

}  // namespace
