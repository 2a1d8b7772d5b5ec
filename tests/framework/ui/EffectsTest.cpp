/*
 * Lets simulated time pass over small effect components and checks the transforms, material frames
 * and switches they leave behind. The templates in the fixture carry the settings, so the expected
 * numbers follow from them and from the time advanced. A default frame lasts a sixtieth of a
 * second, which makes frame counts and seconds interchangeable here.
 */
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "framework/FrameworkTest.h"
#include "framework/ui/effects/RoutineRunner.h"

using namespace Engine;

namespace {

struct Effects : FrameworkTest {
    Effects()
        : FrameworkTest({
              {"templates/Pulse.json", R"({"UIPulseEffect": {}})"},
              {"templates/Sheet.json", R"({"WorldSprite": {"material": {}}, "SpriteSheetMeshAnimator": {}})"},
              {"templates/Orbit.json", R"({"position": [5, 0, 0], "children": {
                  "Moon": {"position": [0, 0, 9], "RotateSelfAndOrbit_Axis": {"target": "/", "orbitSpeed": 90, "selfRotateSpeed": 30}},
                  "Follower": {"FollowBone": {"bone": "Moon", "offset": [0, 1, 0]}},
                  "Item": {"Cube_Item": {}}}})"},
              {"templates/Filler.json",
               R"({"ImageLazyLoadDemo": {"template": "@Pulse", "amount": 3, "timeDelay": 1}})"},
              {"templates/Fighter.json",
               R"({"Animator": {"machine": "Fighter"}, "children": {"Arm": {"children": {"Slash": {}}}}})"},
              {"animators/Fighter.json", R"({
                  "parameters": {"stop": "trigger"}, "start": "Attack",
                  "states": {
                      "Attack": {"length": 1, "loop": true, "transitions": [{"to": "Idle", "when": ["stop"]}],
                                 "behaviours": {"FXTriggerByFrame": {"fxObjectName": "Slash", "extraTimeAfterExit": 0.5}}},
                      "Idle": {"length": 1}}})"},
          }) {}
};

TEST_F(Effects, APulseRunsWhilePausedAndRestsWhenDisabled) {
    Time::SetScale(0);
    const Ref<Node> node = Spawn("Pulse");
    // The pulse peaks after 0.7 seconds and is halfway back 0.35 seconds later. The second check
    // has a wider tolerance because the scale is then changing quickly.
    Advance(0.7f);
    EXPECT_NEAR(node->LocalScale().x, 1.05f, 1e-3f);
    Advance(0.35f);
    EXPECT_NEAR(node->LocalScale().x, 1.025f, 3e-3f);
    node->SetActive(false);
    Advance(0.2f);
    EXPECT_EQ(node->LocalScale(), kOne);
}

TEST_F(Effects, ASheetCyclesAndNeverSkipsAFrame) {
    const auto material = SpawnAs<Renderer>("Sheet")->SharedMaterial();
    // A frame lasts 0.1 seconds and the sheet has 16 of them: 1.55 seconds give frame 15, and 1.65
    // wrap round to 0. One long update of 0.3 seconds then moves on by a single frame, not by
    // three.
    Advance(1.55f);
    EXPECT_EQ(material->frame, 15);
    Advance(0.1f);
    EXPECT_EQ(material->frame, 0);
    Frame(0.3f);
    EXPECT_EQ(material->frame, 1);
    EXPECT_EQ(material->columns, 4);
}

TEST_F(Effects, NodesOrbitFollowAndSpin) {
    Spawn("Orbit");
    Frame();
    const float itemYaw = Scenes::Find("Item")->EulerAngles().y;
    // With the frame above this makes 60, or one second. The moon has turned 90 degrees by its
    // orbit and 30 by itself, so its follower faces 120. The item is measured over 59 frames,
    // where 50 degrees a second give about 49.2.
    Frames(59);
    EXPECT_LT(glm::distance(Scenes::Find("Moon")->Position(), Vector3(6.3f, 0, 0)), 1e-3f);
    EXPECT_LT(glm::distance(Scenes::Find("Follower")->Position(), Vector3(6.3f, 1, 0)), 1e-3f);
    EXPECT_NEAR(Scenes::Find("Follower")->EulerAngles().y, 120, 0.1f);
    EXPECT_NEAR(DeltaAngle(itemYaw, Scenes::Find("Item")->EulerAngles().y), 49.2f, 0.1f);
}

TEST_F(Effects, TheDemoFillsItsNodeOverTime) {
    const Ref<Node> node = Spawn("Filler");
    // The first copy comes at once and the second after one second, so there are two at 1.5
    // seconds. The long wait afterwards shows that the filling stops at the amount of 3.
    Advance(1.5f);
    EXPECT_EQ(node->ChildCount(), 2);
    Advance(5);
    EXPECT_EQ(node->ChildCount(), 3);
}

TEST_F(Effects, AStatesEffectComesAtItsFrameAndOutlastsTheCharacter) {
    const auto animator = SpawnAs<Animator>("Fighter");
    const Ref<Node> slash = animator->GetNode()->Find("Arm/Slash");
    Frames(12);
    // The template leaves the node on, so it is the state's behaviour that has switched it off
    // until the effect's frame comes.
    EXPECT_FALSE(slash->IsSwitchedOn());
    Frames(4);
    EXPECT_TRUE(slash->IsSwitchedOn());

    animator->SetTrigger("stop");
    Frames(2);
    // The effect stays on for 0.5 seconds after its state is left, and that countdown has to go on
    // although the character is inactive. Two frames and 0.4 seconds are still within it, and
    // another 0.2 go past it. IsSwitchedOn tells the node's own switch, whatever its parents are.
    animator->GetNode()->SetActive(false);
    Advance(0.4f);
    EXPECT_TRUE(slash->IsSwitchedOn());
    Advance(0.2f);
    EXPECT_FALSE(slash->IsSwitchedOn());

    const Ref<RoutineRunner> runner = &RoutineRunner::Instance();
    // The runner has to outlive a scene change as the same object. The reference would turn empty
    // if it were destroyed.
    LoadScene("Empty");
    EXPECT_TRUE(runner && runner == &RoutineRunner::Instance());
}

}  // namespace
