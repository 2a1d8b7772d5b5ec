// The four shipped weapons against dummies, aimed along +Z.
#include <gmock/gmock.h>

#include "battle/weapons/HoverWeapon.h"
#include "engine/scene/Scenes.h"
#include "skills/projectiles/BaseProjectile.h"
#include "support/game/TrainingGround.h"

using namespace Engine;
using namespace Orbisvale;
using namespace testing;

namespace {

using Engine::Ref;

constexpr int kSword = 1, kBow = 2, kSphere = 3, kScythe = 4;

// A training ground whose hero carries the weapon of the given number. The weapon is looked up
// once, after the base class has built the battle, and is kept for the whole test.
class Armed : public TrainingGround {
public:
    explicit Armed(int number) : TrainingGround({.weapon = number}) {}

    // Scales the modifier by wanted over current interval: at a current 2 s, asking for 0.5
    // multiplies it by 0.25. As the ratio starts from the present value, repeated calls don't pile
    // up.
    static void SetInterval(float seconds) { Hero().attackSpeedModify *= seconds / Hero().WeaponModifyAtkSpd(); }
    bool UntilAttack() {
        return RunUntil([&] { return weapon->IsAttacking(); }, 3);
    }
    // Returns at once if no attack is running, so wait for UntilAttack() first.
    bool UntilRest() {
        return RunUntil([&] { return !weapon->IsAttacking(); }, 3);
    }

    Ref<Weapon::HoverWeapon> weapon = Hero().CurrentWeapon().As<Weapon::HoverWeapon>();
};

TEST(HoverWeapon, ABladeFliesOutCutsItsCircleOnTheClipsEventAndCoolsDownFromItsReturn) {
    // Kaela's strength of 34, by the weapon's factor; Light is strong against the dummies.
    const std::tuple<int, float, std::size_t> cases[] = {{kSword, 34 * 1.25f * 1.25f, 0}, {kScythe, 34 * 1.7f, 1}};
    for (const auto& [number, damage, hitsOnTheFarOne] : cases) {
        SCOPED_TRACE(number);
        Armed game(number);
        // `near` is about 2.1 from the target and `far` is 3.2, so the scythe's circle reaches
        // both and the sword's only the first.
        const Dummy &target = game.AddDummy(0, 5), &near = game.AddDummy(2, 5.5f), &far = game.AddDummy(-3.2f, 5);
        const Vector3 place = target->Position();
        game.SetInterval(0.5f);

        ASSERT_TRUE(game.UntilAttack());
        // Flying out takes 0.35 of the 0.5 s interval, which is 0.175 s, so by now the blade has
        // arrived but its hit is still to come.
        game.Advance(0.22f);
        EXPECT_LT(glm::distance(game.weapon->WeaponAnchor()->Position(), place), 0.1f);
        EXPECT_THAT(target.hits, IsEmpty()) << "arriving is not yet the hit";

        ASSERT_TRUE(game.UntilRest());
        EXPECT_THAT(target.hits, ElementsAre(FloatNear(damage, 0.01f)));
        EXPECT_THAT(near.hits, SizeIs(1));
        EXPECT_THAT(far.hits, SizeIs(hitsOnTheFarOne));
        EXPECT_GT(target->Position().z, place.z + 0.5f) << "pushed away from the hero";
        EXPECT_EQ(game.weapon->WeaponAnchor()->LocalPosition(), kZero);

        // The hit pushed the target away; putting it back gives the second attack the same
        // conditions.
        target.Place(place);
        game.SetInterval(0.3f);
        const float ended = Time::Now();
        ASSERT_TRUE(game.UntilAttack());
        // Counted from the return of the blade, the wait is the new interval of 0.3 s plus some
        // slack.
        EXPECT_THAT(Time::Now() - ended, AllOf(Ge(0.29f), Le(0.55f)));
        // The flight times stay as they were: worked out again from 0.3 s, the way out would be
        // 0.105 s instead of 0.175 s.
        EXPECT_NEAR(game.weapon->TimeFlyToTarget(), 0.5f * 0.35f, 1e-4f) << "as at the first attack";
        EXPECT_NEAR(game.weapon->TimeFlyBackToOwner(), 0.5f * 0.65f, 1e-4f);
    }
}

TEST(HoverWeapon, ABladeWaitsWhileItsSweepFindsNobody) {
    Armed game(kSword);
    game.AddDummy(4, 0);
    const Dummy& ahead = game.AddDummy(0, 10);
    game.SetInterval(0.5f);
    EXPECT_FALSE(game.UntilAttack()) << "one is off the aim, and one out of reach";

    // About 10 degrees off the aim and 7 units away, which shows that the sweep has some width and
    // isn't a single line.
    ahead.Place(game.Hero().Position() + Vector3(1.2f, 0, 7));
    EXPECT_TRUE(game.UntilAttack());
}

TEST(HoverWeapon, TheBowFiresAFanAlongTheAimWithoutATarget) {
    // The bow fires one bolt plus the bonus, but at least one, 10 degrees apart. The fan starts at
    // minus half the count, rounded down, times 10: a bonus of 3 gives four bolts from -20 to 10,
    // so an even fan leans to the negative side.
    const std::pair<int, std::vector<int>> cases[] = {
        {-3, {0}}, {1, {-10, 0}}, {2, {-10, 0, 10}}, {3, {-20, -10, 0, 10}}};
    Armed game(kBow);
    for (const auto& [bonus, expected] : cases) {
        game.Hero().projectileCountModify = bonus;
        game.SetInterval(0.1f);
        ASSERT_TRUE(game.UntilAttack());
        ASSERT_TRUE(game.UntilRest());

        std::vector<int> yaws;
        for (const auto& shot : Scenes::FindAll<Projectile::BaseProjectile>()) {
            // DeltaAngle brings the yaw into the signed range, so 350 degrees is read as -10.
            yaws.push_back(RoundToInt(DeltaAngle(0, shot->GetNode()->EulerAngles().y)));
            // Switched off so that the next bonus counts its own bolts and no leftovers.
            shot->DisableObject();
        }
        EXPECT_THAT(yaws, UnorderedElementsAreArray(expected)) << bonus;
    }
}

TEST(HoverWeapon, ABoltStrikesTheFirstInLineEvenAtTheHerosSide) {
    Armed game(kBow);
    const Dummy &first = game.AddDummy(0, 1), &second = game.AddDummy(0, 6);
    game.Hero().projectileDamageModify = 2;
    // A long interval keeps a second bolt out of the second that is watched, so one hit means one
    // bolt.
    game.SetInterval(5);
    ASSERT_TRUE(game.UntilAttack());
    game.Advance(1);
    EXPECT_THAT(first.hits, ElementsAre(FloatNear(34 * 1.15f * 2, 0.01f)));
    EXPECT_THAT(second.hits, IsEmpty());
}

TEST(HoverWeapon, TheSphereStrikesALoneEnemyOnceAndTwoByTurns) {
    Armed game(kSphere);
    const Dummy& first = game.AddDummy(0, 5);
    game.SetInterval(0.5f);
    ASSERT_TRUE(game.UntilAttack());
    ASSERT_TRUE(game.UntilRest());
    EXPECT_THAT(first.hits, ElementsAre(FloatNear(30 * 1.35f, 0.01f)));
    EXPECT_NEAR(game.weapon->TimeFlyToTarget(), 0.25f, 1e-4f);

    const Dummy& second = game.AddDummy(2.5f, 6);
    ASSERT_TRUE(game.UntilAttack());
    ASSERT_TRUE(game.UntilRest());
    // One hit is left from the attack on the lone enemy; the new attack strikes each of the two
    // twice.
    EXPECT_THAT(first.hits, SizeIs(1 + 2));
    EXPECT_THAT(second.hits, SizeIs(2));
    EXPECT_EQ(game.weapon->WeaponAnchor()->LocalPosition(), kZero);
}

TEST(HoverWeapon, TheSpheresChainOutlivesItsTargetButNotTheHero) {
    Armed game(kSphere);
    const Dummy &doomed = game.AddDummy(0, 5), &second = game.AddDummy(2.5f, 6), &third = game.AddDummy(5, 7);
    game.SetInterval(0.5f);
    ASSERT_TRUE(game.UntilAttack());
    // The sphere is already on its way, so the chain has to go on to the second dummy without its
    // first target.
    game.Kill(*doomed.body);
    ASSERT_TRUE(game.RunUntil([&] { return !second.hits.empty(); }, 1));

    // The third dummy is next in reach, so it would be struck within the following second if the
    // chain went on.
    game.weapon->OnOwnerDeath();
    game.Advance(1);
    EXPECT_THAT(second.hits, SizeIs(1));
    EXPECT_THAT(third.hits, IsEmpty());
    EXPECT_FALSE(game.weapon->WeaponAnchor()->IsSwitchedOn());
}

}  // namespace
