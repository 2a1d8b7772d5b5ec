// The ultimates, where things get in their way.
#include <gmock/gmock.h>

#include "battle/weapons/HoverWeapon.h"
#include "skills/skills/WeaponSkill.h"
#include "support/game/TrainingGround.h"

using namespace Engine;
using namespace Orbisvale;

namespace {

Vector3 BladePosition() {
    // The hero is reached through a static call, so a TrainingGround must be alive, and the
    // current weapon has to be a HoverWeapon.
    return TrainingGround::Hero().CurrentWeapon().As<Weapon::HoverWeapon>()->WeaponAnchor()->Position();
}

TEST(Sunwheel, StopsAtAWallAndDragsNobodyIntoIt) {
    TrainingGround game;
    const float start = game.Hero().Position().z;
    const auto wall = Node::Create("Wall");
    wall->tag = "Wall";
    // The wall is 1 deep and centred at 8.5, so its near face is at 8. That is where the blade has
    // to stop.
    wall->SetPosition(game.Hero().Position() + kForward * 8.5f);
    wall->AddComponent<BoxCollider>()->SetSize({10, 4, 1});
    const Dummy& dummy = game.AddDummy(0, 3);

    game.Hero().ActivateWeaponSkill();
    game.Advance(0.5f + 0.8f);
    EXPECT_NEAR(BladePosition().z - start, 8, 0.05f);
    // The dummy is dragged from 3 to somewhere between 5 and 6, well short of the wall.
    EXPECT_THAT(dummy->Position().z - start, testing::AllOf(testing::Gt(5), testing::Le(6)));
    game.Advance(0.9f);
    EXPECT_FALSE(game.Hero().WeaponSkill().As<Skill::WeaponSkill>()->IsAnimating());
}

TEST(Breaker, BurstsAtTheBladeWhenItsTargetDiesInTheThrust) {
    TrainingGround game({.weapon = 3});
    const Dummy& target = game.AddDummy(0, 9);
    const Dummy& near = game.AddDummy(2, 12);
    const Dummy& byTheHero = game.AddDummy(-3, 0);
    game.Hero().ActivateWeaponSkill();
    game.Advance(0.7f);
    // The target dies while the thrust is under way. The burst must then happen where the blade
    // is, reaching the dummy at 12 ahead and not the one beside the hero.
    game.Kill(*target.body);
    game.Advance(0.5f);
    EXPECT_EQ(near.hits.size(), 1u);
    EXPECT_EQ(byTheHero.hits.size(), 0u);
}

TEST(Ultimates, BegunInTheMiddleOfAnAttackTheyKeepTheWeaponAndGiveItBack) {
    for (const int weapon : {1, 2, 3, 4}) {
        SCOPED_TRACE(weapon);
        TrainingGround game({.weapon = weapon});
        PlayerControl& hero = game.Hero();
        // Dummies that take no damage stay alive, so the weapon keeps a target until the ultimate
        // begins.
        for (const float ahead : {4.0f, 6.0f}) game.AddDummy(0, ahead)->canBeDamaged = false;
        // Dividing by the current speed brings each weapon to the same slow 0.4, which leaves time
        // to start the ultimate in the middle of an attack.
        hero.attackSpeedModify = 0.4f / hero.AtkSpd();
        ASSERT_TRUE(game.RunUntil([&] { return hero.CurrentWeapon()->IsAttacking(); }, 2));

        int attacks = 0;
        // The counter is attached after the first attack has begun, so it sees new attacks only.
        // None may begin while the ultimate holds the weapon.
        hero.CurrentWeapon()->OnAttackBegin_Action = [&](bool) { ++attacks; };
        hero.ActivateWeaponSkill();
        ASSERT_TRUE(game.RunUntil([&] { return !hero.WeaponSkill()->IsApplying(); }, 4));
        EXPECT_EQ(attacks, 0);

        game.AddDummy(0, 2.5f);
        // Two attacks are awaited because one alone would not show that the weapon goes on
        // attacking by itself.
        EXPECT_TRUE(game.RunUntil([&] { return attacks >= 2; }, 5));
        EXPECT_THAT(game.Errors(), testing::IsEmpty());
    }
}

}  // namespace
