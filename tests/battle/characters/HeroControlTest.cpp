/*
 * Tests how input becomes movement, facing and aim, how the camera keeps up, and how weapon
 * factors, pickups and a boss's body affect the hero. Some tests feed key, pointer and stick
 * events to the shared Input and then let time pass, so they go through the whole chain; others
 * set the direction or call the hero's methods directly. The last one builds its own boss fight
 * instead of using the fixture.
 */
#include "CharacterTest.h"
#include "battle/characters/AnimatorControl.h"
#include "content/session/GameDataService.h"
#include "engine/animation/Animator.h"
#include "engine/core/Shared.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/StepSmoothing.h"
#include "support/game/BossFight.h"

namespace {

using namespace Engine;
using namespace Orbisvale;
using HeroControl = CharacterTest;

TEST_F(HeroControl, FacesTheWayItWalksUnlessThePlayerAims) {
    auto& input = Shared<Input>();
    const auto model = hero.AnimatorController()->GetNode();
    const Vector3 start = hero.Position();
    input.Feed(KeyInput{.key = EKey::D, .down = true});
    game.Advance(0.5f);
    // Half a second at a speed of 6.
    EXPECT_NEAR(hero.Position().x - start.x, 3, 0.15f);
    EXPECT_LT(Angle(model->Forward(), kRight), 5);

    // A spot on the ground 6 in front of the hero, turned into screen coordinates, because the
    // pointer reports where it is on the screen.
    const Vector3 ahead = Camera::Main()->WorldToScreenPoint(Flat(hero.Position()) + kForward * 6.0f);
    input.Feed(PointerInput{.phase = EPointerPhase::Move, .position = Vector2(ahead)});
    input.Feed(KeyInput{.key = EKey::MouseRight, .down = true});
    game.Advance(0.5f);
    EXPECT_LT(Angle(hero.CurrentWeaponForward(), kForward), 3);
    EXPECT_LT(Angle(model->Forward(), kForward), 5);
    // The model faces forward while the hero still walks right, so the clip is chosen by the walk
    // relative to the facing.
    EXPECT_EQ(model->GetComponent<Animator>()->CurrentState(), "RunRight");

    // Both keys go up before the next frame, so the hero does not walk unaimed in between, and it
    // keeps the direction in which it last aimed.
    input.Feed(KeyInput{.key = EKey::MouseRight, .down = false});
    input.Feed(KeyInput{.key = EKey::D, .down = false});
    game.Advance(0.5f);
    EXPECT_LT(Angle(model->Forward(), kForward), 5);
    EXPECT_EQ(model->GetComponent<Animator>()->CurrentState(), "Idle");
}

TEST_F(HeroControl, TheCameraIsDrawnAsFarOnInEveryFrameOfAWalk) {
    const auto drawnAt = [] {
        // Smoothed positions hold only while this object lives. The hero's position is compared
        // afterwards to show that drawing leaves the simulated one as it was.
        const StepSmoothing::Scope drawing;
        return Camera::Main()->GetNode()->Position().x;
    };
    hero.SetMoveDirection(kRight);
    game.Frames(3);
    for (int frame = 0; frame < 12; ++frame) {
        const Vector3 position = hero.Position();
        const float before = drawnAt();
        ASSERT_EQ(hero.Position(), position);
        game.Frame();
        // At a speed of 6 and 60 frames per second each frame moves the camera by 0.1. An uneven
        // share of fixed steps per frame would show here as a jump.
        EXPECT_NEAR(drawnAt() - before, 6.0f / 60, 1e-3f) << frame;
    }
}

TEST_F(HeroControl, ThePadsStickAimsAlongTheGroundEvenWithAMouseThere) {
    Shared<Input>().Feed(PadPlugged{});
    Shared<Input>().Feed(StickInput{.stick = EStick::RightStick, .value = {-1, 0}});
    game.Advance(1.5f);
    EXPECT_LT(Angle(hero.CurrentWeaponForward(), -kRight), 5);
}

TEST_F(HeroControl, TheWeaponsFactorsChangeOnlyTheStatsThatTheyName) {
    hero.attackSpeedModify = 2;
    // The weapon's 1.25 makes 42.5 of the 34, for Both as well as for physical attacks. Magic
    // keeps its 30, and GetAttackPower leaves the weapon out. The weapon's own 0.9 is not touched
    // by attackSpeedModify.
    EXPECT_EQ(hero.GetWeaponAttackPower(EDamageType::Physic), 34 * 1.25f);
    EXPECT_EQ(hero.GetWeaponAttackPower(EDamageType::Both), 34 * 1.25f);
    EXPECT_EQ(hero.GetWeaponAttackPower(EDamageType::Magic), 30);
    EXPECT_EQ(hero.GetAttackPower(EDamageType::Physic), 34);
    EXPECT_EQ(hero.WeaponModifyAtkSpd(), 0.9f);
}

TEST_F(HeroControl, EachPickupDoesWhatItsTypeSays) {
    const auto& gameData = battle.GameData();
    const int coins = gameData.Coin;
    Hit(hero, {.attackDamage = 300, .damageType = EDamageType::Both});
    hero.PickupItem("3", 20, EPickupType::HP);
    hero.PickupItem("2", 5, EPickupType::Key);
    hero.PickupItem("1", 7, EPickupType::Core);
    hero.PickupItem("4", 9, EPickupType::Currency);
    hero.PickupItem("11", 1, EPickupType::Consumable);
    hero.PickupItem("13", 50, EPickupType::Consumable);
    hero.PickupItem("12", 50, EPickupType::Booster);
    // The amount of a health pickup is a percentage of the maximum: 20 % of 540 is 108.
    EXPECT_FLOAT_EQ(hero.HP(), 540 - 300 + 108);
    // A key pickup counts as one key, whatever its amount.
    EXPECT_EQ(hero.currentAltarKey, 1);
    EXPECT_EQ(gameData.ArtifactCore, 7);
    EXPECT_EQ(gameData.Coin, coins + 9);
    EXPECT_EQ(hero.MoveSpeed(), 12);

    // The box is 6 wide, so a crystal 4 away is reached only once it has grown.
    game.Await(game.Enemies().SpawnPickup("-1", hero.Position() + kRight * 4.2f, 3));
    hero.expReceivedModify = 1.5f;
    game.Steps(3);
    EXPECT_EQ(hero.Xp(), 0);
    // Half of the box grows from 3 to 4.5, which takes in the crystal at 4.2. Its 3 points times
    // 1.5 make 4.5, of which 4 are credited.
    hero.SetCollectionRangeModify(1.5f);
    game.Steps(3);
    EXPECT_EQ(hero.Xp(), 4);
}

TEST(HeroAndBoss, TheHeroStopsAtABossThatItTouchesUntilTheWayIsClear) {
    BossFight game(1);
    game.LightAltars();
    game.EnterArena();
    PlayerControl& hero = game.Hero();
    const auto boss = game.MapBoss<BaseCharacter>();
    // A boss walks through whatever is in its way, so its body, 1.6 in radius, can come this close.
    const Vector3 touching = WithY(boss->Position(), hero.Position().y) - kForward * 1.95f;
    const auto stepFrom = [&](Vector3 place) {
        hero.GetNode()->SetPosition(place);
        // One movement update by hand, so the result is the length of a single step: 0.12 at a
        // speed of 6.
        hero.UpdateMovement();
        return glm::length(Flat(hero.Position() - place));
    };

    // Walking away must work even while touching, or the hero would be stuck to the boss.
    hero.SetMoveDirection(-kForward);
    EXPECT_GE(stepFrom(touching), 0.12f);
    hero.SetMoveDirection(Normalized(Vector3(1, 0, 1)));
    EXPECT_EQ(stepFrom(touching), 0);
    // The direction is not set again after the blocked step, so being stopped must not clear it.
    EXPECT_NEAR(stepFrom(touching - kForward), 0.12f, 1e-3f) << "The key is still held";
}

}  // namespace
