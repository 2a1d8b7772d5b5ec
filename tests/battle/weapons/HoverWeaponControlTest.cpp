/*
 * Drives the hovering weapon's controller through a running battle and checks its state, its aim
 * and where the weapon's holder is. A test first builds a BattleHarness, and the helpers then look
 * the controller and the holder up through its hero on each call, so they need a living harness
 * and a current weapon. Tests either let game time run until a state is reached or call the
 * controller's aiming and update methods directly, which shows the effect of one call alone.
 */
#include "battle/weapons/HoverWeaponControl.h"

#include <gmock/gmock.h>

#include "battle/weapons/HoverWeapon.h"
#include "content/session/GameDataService.h"
#include "engine/render/Camera.h"
#include "support/game/BattleHarness.h"

using namespace Engine;
using namespace Orbisvale;
using enum EHoverWeaponState;

namespace {

Weapon::HoverWeaponControl& Control() {
    return *BattleHarness::Hero().WeaponControl();
}

Node& Holder() {
    return *Control().CurrentWeapon()->GetNode()->Parent();
}

float AimOff(Vector3 direction) {
    return Angle(Control().WeaponForward(), direction);
}

TEST(HoverWeaponControl, AnIdleWeaponStaysBehindHesitatesAndCatchesUp) {
    BattleHarness game({.quiet = true});
    Control().WeaponActive();
    const Vector3 rest = Holder().LocalPosition();
    ASSERT_TRUE(game.RunUntil([] { return Control().CurrentState() == Sleep; }, 1.1f));
    // A world position, while `rest` is local: the sleeper must hold its place in the world as the
    // hero walks off, and later return to the same offset from its parent.
    const Vector3 bed = Holder().Position();

    game.Hero().SetMoveDirection(kRight * 0.3f);
    game.Advance(0.9f);
    EXPECT_EQ(Control().CurrentState(), Awake);
    EXPECT_EQ(Holder().Position(), bed);
    // The timing adds up from the first step: still in place at 0.9 s, trailing at 2.9 s and
    // settled by 3.1 s.
    game.Advance(2);
    EXPECT_EQ(Control().CurrentState(), Trailing);
    game.Advance(0.2f);
    EXPECT_EQ(Control().CurrentState(), Active);
    EXPECT_LT(glm::distance(Holder().LocalPosition(), rest), 1e-4f);
    EXPECT_LT(AimOff(-kRight), 1) << "with no target it follows behind";
    EXPECT_LT(Angle(Holder().Forward(), -kRight), 1);
}

TEST(HoverWeaponControl, EverySleepingWeaponAnswersAnEnemyFromBehind) {
    for (int weapon = 1; weapon <= 4; ++weapon) {
        SCOPED_TRACE(weapon);
        BattleHarness game({.weapon = weapon, .quiet = true});
        game.Advance(1.1f);
        ASSERT_EQ(Control().CurrentState(), Sleep);
        const auto brute = game.SpawnEnemy("E03", {1, 0, -6});
        // With no speed it stays behind the hero, so the weapon has to turn to it.
        brute->SetMoveSpdModify(0);

        ASSERT_TRUE(game.RunUntil([] { return Control().CurrentWeapon()->IsAttacking(); }, 1.5f));
        EXPECT_EQ(Control().CurrentState(), Active);
        EXPECT_EQ(Holder().Parent(), Control().GetNode());
        EXPECT_TRUE(game.RunUntil([&] { return brute->HP() < brute->MaxHP(); }, 1.5f));
    }
}

TEST(HoverWeaponControl, AWeaponThatWasAimedInItsSleepWakesPointingAlongTheAim) {
    BattleHarness game({.weapon = 2, .quiet = true});
    game.Advance(1.1f);
    for (int step = 0; step < 60; ++step) {
        // With `false` the first argument is a direction; with `true`, as further down, it is a
        // point on the screen.
        Control().OnManualAim(kRight, false);
        Control().UpdateRotation();
    }
    Control().UpdateAttack();
    EXPECT_EQ(Control().CurrentState(), Active);
    EXPECT_LT(Angle(Holder().Forward(), kRight), 2);
}

TEST(HoverWeaponControl, ThePointerAimsAtTheFloorUnderItAndOverrulesTheTarget) {
    BattleHarness game({.quiet = true});
    game.SpawnEnemy("E03", {6, 0, 0})->SetMoveSpdModify(0);
    ASSERT_TRUE(game.RunUntil([] { return AimOff(kRight) < 5; }, 2));

    // A floor point five units from the hero and about 143 degrees away from the enemy, so the two
    // aims can't be confused.
    const Vector3 way(-4, 0, -3);
    const Vector3 pointer = Camera::Main()->WorldToScreenPoint(Flat(game.Hero().Position()) + way);
    game.Battle().IsInCheatingMenu = true;
    Control().OnManualAim(pointer, true);
    EXPECT_LT(AimOff(kRight), 5);

    game.Battle().IsInCheatingMenu = false;
    Control().OnManualAim(pointer, true);
    // No time passes before the check, so this one call has to bring the weapon fully round.
    Control().CorrectRotationBeforeAttack();
    EXPECT_LT(AimOff(way), 0.5f);
    Control().OnManualAim({0, 1e6f, 0}, true);
    EXPECT_LT(AimOff(way), 0.5f) << "there is no floor in the sky";

    // The enemy is still there, so letting go of the pointer hands the aim back to it.
    Control().ReleaseManualAim();
    Control().CorrectRotationBeforeAttack();
    EXPECT_LT(AimOff(kRight), 5);
}

TEST(HoverWeaponControl, AMissingTemplateIsLoggedWithTheWeaponsId) {
    BattleHarness game({.quiet = true});
    BattleController::GameData().SelectedWeaponCode = "W99";
    BattleController::GameData().SelectedWeaponId = 99;
    game.Await(Control().SetupWeapon());
    EXPECT_TRUE(game.Logged("weapon 99 was not found"));
}

}  // namespace
