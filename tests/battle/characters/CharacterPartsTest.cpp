// The parts of a character that work without a battle.
#include <gmock/gmock.h>

#include "battle/characters/AnimatorControl.h"
#include "battle/characters/PlayerControl.h"
#include "battle/mode/AnimationListener.h"
#include "battle/mode/ClientConfig.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Sprite.h"
#include "support/engine/EngineHarness.h"

namespace {

using namespace Engine;
using namespace Orbisvale;
using Character::AnimatorControl;
using testing::ElementsAre;
using testing::IsEmpty;

// Drives the animator of a hero model without a character around it. The engine is declared before
// the control, since the control is spawned from it.
class HeroAnimator : public testing::Test {
protected:
    // The name is copied into the callback, which runs long after this call has returned.
    AnimatorControl::EndCallback Note(std::string name) {
        return [this, name](EAnimationState) { ended.push_back(name); };
    }

    EngineHarness engine{{.assets = {{"templates/Model.json", R"({
        "ModelRenderer": {"model": "Heroes/H01"}, "Animator": {"machine": "Characters/Hero"},
        "AnimatorControl": {"animator": ".", "defaultAnimSpeedList": [{"animState": "Skill", "animSpeed": 2}]}})"}}}};
    Ref<AnimatorControl> control = engine.Spawn("Model")->GetComponent<AnimatorControl>();
    std::vector<std::string> ended;
};

TEST_F(HeroAnimator, ASkillClipRaisesItsHitAndThenItsEndOnce) {
    control->OnExecuteSkillLogic_Action = [&] { ended.emplace_back("hit"); };
    control->PlayAnimationSkill(Note("end"));
    // The skill plays on a layer of its own, which has weight only while the skill lasts.
    EXPECT_EQ(control->GetComponent<Animator>()->LayerWeight(1), 1);
    engine.Advance(0.4f);  // Of a clip of 0.6 s at double speed.
    EXPECT_THAT(ended, ElementsAre("hit", "end"));
    EXPECT_EQ(control->GetComponent<Animator>()->LayerWeight(1), 0);

    // An end event that comes late finds no callback waiting, so nothing is reported twice.
    control->AnimationEvent_AnimationEnd();
    EXPECT_THAT(ended, ElementsAre("hit", "end"));
}

// The clip takes 0.3 s. The second skill starts at 0.2 s, so at 0.4 s the first would be over by
// its own clock while the second still has 0.1 s to go. The end of the first is held back until
// then, and both arrive in the order of their start.
TEST_F(HeroAnimator, ASkillThatCutsAnotherShortStillEndsIt) {
    control->PlayAnimationSkill(Note("first"));
    engine.Advance(0.2f);
    control->PlayAnimationSkill(Note("second"));
    engine.Advance(0.2f);
    EXPECT_THAT(ended, IsEmpty()) << "The second skill has a whole clip to itself";
    engine.Advance(1);
    EXPECT_THAT(ended, ElementsAre("first", "second"));
}

// Two frames are too few to reach the hit. Death then drops both the hit and the end, unlike a
// second skill, which keeps the end.
TEST_F(HeroAnimator, DeathCutsASkillShortOfItsHit) {
    control->OnExecuteSkillLogic_Action = [&] { ended.emplace_back("hit"); };
    control->PlayAnimationSkill(Note("end"));
    engine.Frames(2);
    control->PlayAnimationDeath();
    engine.Advance(1);
    EXPECT_THAT(ended, IsEmpty());
}

// Only a skill cut short by a skill is kept; the end of the attack is lost here.
TEST_F(HeroAnimator, AnyOtherWaitingCallbackIsReplaced) {
    control->PlayAnimationAttack(Note("attack"));
    control->PlayAnimationSkill(Note("skill"));
    engine.Advance(1);
    EXPECT_THAT(ended, ElementsAre("skill"));
}

// The first kind multiplies: 1.1 × 1.1 = 1.21. The second replaces its earlier value, so 1.21 ×
// 0.5 = 0.605 and not 0.3025.
TEST_F(HeroAnimator, TheWalksOwnSpeedCompoundsButAModifierDoesNot) {
    control->UpdateAnimationMoveSpeedDefault(0.1f);
    control->UpdateAnimationMoveSpeedDefault(0.1f);
    EXPECT_FLOAT_EQ(control->GetAnimationMultiplierMoveSpeed(), 1.21f);
    control->UpdateAnimationMoveSpeedModify(0.5f);
    control->UpdateAnimationMoveSpeedModify(0.5f);
    EXPECT_FLOAT_EQ(control->GetAnimationMultiplierMoveSpeed(), 0.605f);
}

TEST(HeroStride, FollowsTheAngleFromTheAimToTheWalk) {
    // Code 0 is forward, 1 backward, 2 and 3 are the two sides, and 4 and 5 the two forward
    // diagonals. The sign of the angle picks the side; backward has no sides, so 150, -150 and 180
    // agree.
    const std::pair<float, int> cases[] = {{0, 0},   {29, 0},  {45, 4},  {90, 2},   {150, 1},
                                           {-29, 0}, {-45, 5}, {-90, 3}, {-150, 1}, {180, 1}};
    for (const auto& [degrees, code] : cases) {
        EXPECT_EQ(PlayerControl::MoveAnimationCode(kRight, Euler(0, degrees, 0) * kRight), code) << degrees;
    }
    // A hero who stands still has no direction to measure, and gets the forward code.
    EXPECT_EQ(PlayerControl::MoveAnimationCode(kRight, kZero), 0);
}

TEST(StageParts, ADiscIsAFanThatASpinnerTurnsInItsOwnPlane) {
    EngineHarness engine({.assets = {{"templates/Disc.json", R"({
        "rotation": [90, 0, 0], "ModelRenderer": {}, "CircleMesh": {"radius": 2, "segments": 4},
        "SelfRotate": {"selfRotateSpeed": 90, "selfRotateAxis": [0, 0, 5]}})"}}});
    const auto disc = engine.Spawn("Disc");
    const Mesh& mesh = *disc->GetComponent<ModelRenderer>()->GetModel()->parts.at(0).mesh;
    // Vertex 0 is the centre and 1 to 4 are the rim. The last triangle goes back to vertex 1,
    // which closes the disc.
    EXPECT_THAT(mesh.Triangles(), ElementsAre(0, 2, 1, 0, 3, 2, 0, 4, 3, 0, 1, 4));
    EXPECT_LT(glm::distance(mesh.Vertices().at(2).position, Vector3(0, 2, 0)), 1e-5f);

    // The tilt of 90 degrees makes the disc face down. Turning about its own z axis keeps it
    // facing down while its right side swings a quarter turn; about the world's z axis it would
    // tip over.
    engine.Frames(60);
    EXPECT_LT(glm::distance(disc->Forward(), -kUp), 1e-3f);
    EXPECT_LT(glm::distance(disc->Right(), kForward), 0.03f);
}

TEST(StageParts, AListenerRelaysEachClipEventToItsOwnHandlers) {
    EngineHarness engine({.assets = {{"templates/Relay.json", R"({"AnimationListener": {}})"}}});
    const auto listener = engine.Spawn("Relay")->GetComponent<AnimationListener>();
    std::string heard;
    listener->AnimationEvent1.Add([&] { heard += '1'; });
    listener->AnimationEvent2.Add([&] { heard += '2'; });
    listener->AnimationEvent3.Add([&] { heard += '3'; });
    listener->AnimationEventEnd.Add([&] { heard += '.'; });
    // Sent out of order, so the text heard shows that each event reaches its own handler, in the
    // order of sending.
    for (const char* event : {"OnAnimation_3", "OnAnimation_1", "OnAnimation_2", "OnAnimation_End"}) {
        listener->GetNode()->Send(event);
    }
    EXPECT_EQ(heard, "312.");
}

TEST(StageParts, AClientConfigNamesItsSpritesByElement) {
    EngineHarness engine({.assets = {{"config/Good.json", R"({"SkillSprites": {"Ice": "Effects/Snowflake"}})"},
                                     {"config/Bad.json", R"({"SkillSprites": {"Snow": "Effects/Snowflake"}})"}}});
    EXPECT_EQ(Assets::Require<ClientConfig>("Good")->SkillSprites.ValueOr(EElement::Ice),
              Assets::Require<Sprite>("Effects/Snowflake"));
    // "Snow" names no element, so the whole config is refused on loading instead of losing one
    // entry quietly.
    EXPECT_THROW(Assets::Require<ClientConfig>("Bad"), AssetError);
}

}  // namespace
