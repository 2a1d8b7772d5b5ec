/*
 * Measures enemy attacks by the damage the hero takes from bites, lunges, slams, charges and
 * shots. Post fixes an enemy's strength and keeps it from walking, so distances and damage can be
 * foretold. Some tests wait for the enemy's own attack, others call ExecuteAttackLogic to strike
 * at once, and both end up in the wounds list through the hero's OnDamageTaken. The BaseWeapon
 * test at the end needs no battle and runs on a bare engine.
 */
#include <gmock/gmock.h>

#include "battle/controller/BattleIndicator.h"
#include "battle/weapons/BaseWeapon.h"
#include "content/ConfigManager.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/Scenes.h"
#include "skills/projectiles/BaseProjectile.h"
#include "support/game/TrainingGround.h"

using namespace Engine;
using namespace Orbisvale;
using namespace testing;

namespace {

using Engine::Ref;

class EnemyAttacks : public Test {
protected:
    EnemyAttacks() {
        game.Hero().OnDamageTaken.Add([this](float damage) { wounds.push_back(damage); });
    }

    /// Standing that far from the hero, and sure of every blow. A radius of 0 keeps the row's.
    Ref<EnemyControl> Post(std::string_view code, Vector3 offset, float damageRadius = 0) {
        const auto row = BattleController::ConfigManager().EnemyDatas()->GetDataByID(game.EnemyID(code));
        game.Rewrite<Enemy>(*row, [=](Enemy& record) {
            // No speed keeps the enemy where it was posted, and no critical chance keeps the
            // damage exact.
            record.stats->movementSpeed = record.stats->critChance = 0;
            record.stats->strength = record.stats->intelligence = kPower;
            if (damageRadius > 0) record.behaviors.front()->damageRadius = damageRadius;
        });
        const auto enemy = game.SpawnEnemy(code, offset);
        // Set by hand to agree with the offset, so the weapon has the right distance from the
        // start.
        enemy->distanceToPlayer = glm::length(offset);
        return enemy;
    }

    bool UntilAttack(const Ref<EnemyControl>& enemy) {
        return game.RunUntil([&] { return enemy->CurrentWeapon()->IsAttacking(); }, 2);
    }
    /// A second weapon for that enemy, which only the test drives.
    Ref<BaseWeapon> Arm(const Ref<EnemyControl>& enemy, std::string_view address) {
        const auto weapon = game.Spawn(address, enemy->GetNode())->GetComponent<BaseWeapon>();
        weapon->Initialize(enemy);
        return weapon;
    }

    /// Kaela's physical defence of 14 lets 50 of it through.
    static constexpr float kPower = 64;

    // Declared before game, so it is built first and still exists while game, whose hero reports
    // into it, is being destroyed.
    std::vector<float> wounds;
    // The extra templates are weapons for Arm: a volley of 13 shots, a ranged attack with no
    // projectile, and a sphere of radius 1 set 2 along negative z from its enemy.
    TrainingGround game{
        {.engine = {
             .assets = {
                 {"templates/Volley.json",
                  R"({"RangeAttack": {"projectileTemplate": "@Weapon/Shots/EnemyThorn", "projectileCount": 13}})"},
                 {"templates/Empty.json", R"({"RangeAttack": {}})"},
                 {"templates/Horns.json",
                  R"({"position": [0, 0, -2], "SphereCollider": {"radius": 1, "isTrigger": true},
            "ChargerMeleeAttack": {"meshHitBox": ".", "hitPushStrength": 0.2}})"}}}}};
};

TEST_F(EnemyAttacks, ABiteLandsOnTheClipsEventAndTheNextWaitsFromItsEnd) {
    const Vector3 start = game.Hero().Position();
    const auto wolf = Post("E02", {0, 0, 2});
    const auto weapon = wolf->CurrentWeapon();
    ASSERT_TRUE(UntilAttack(wolf));
    // The attack has begun, but 0.45 seconds into the clip the bite has not landed yet.
    game.Advance(0.45f);
    EXPECT_THAT(wounds, IsEmpty());

    ASSERT_TRUE(game.RunUntil([&] { return !weapon->IsAttacking(); }, 1));
    EXPECT_THAT(wounds, ElementsAre(FloatNear(50, 0.01f)));
    // The wolf stands at positive z, so a push away from it lowers the hero's z.
    EXPECT_LT(game.Hero().Position().z, start.z - 0.2f) << "pushed";

    // Taken when the attack ends, not when it starts: the next one must follow about 1.5 seconds
    // after this moment.
    const float ended = Time::Now();
    ASSERT_TRUE(UntilAttack(wolf));
    EXPECT_THAT(Time::Now() - ended, AllOf(Ge(1.49f), Le(1.75f)));
}

TEST_F(EnemyAttacks, ALungeGoesAheadWhenTheHeroHasLeft) {
    const auto wolf = Post("E02", {0, 0, 2});
    const Vector3 start = wolf->Position();
    ASSERT_TRUE(UntilAttack(wolf));
    // The hero steps aside once the attack is under way, and the distance is updated to match. The
    // wolf's walking speed is 0, so its move of more than 1 comes from the lunge alone.
    game.Hero().GetNode()->SetPosition(game.Hero().Position() + kRight * 6.0f);
    wolf->distanceToPlayer = 6;
    game.Advance(1);
    EXPECT_THAT(wounds, IsEmpty());
    EXPECT_LT(wolf->Position().z, start.z - 1);
}

TEST_F(EnemyAttacks, AHitInterruptsAWolfButNotABruteWhoseWarningLastsUntilTheBlow) {
    const auto wolf = Post("E02", {0, 0, 2}), brute = Post("E03", {2.5f, 0, 0});
    const auto warning = brute->GetNode()->FindDescendant("Warning")->GetComponent<ParticleEffect>();
    ASSERT_TRUE(UntilAttack(wolf) && UntilAttack(brute));
    game.Frames(2);
    for (const auto& enemy : {wolf, brute}) {
        DamageData poke{.attackDamage = 1, .canBeEvaded = false};
        enemy->TakeDamage(poke);
    }
    // Being interrupted counts as the end of the attack, so the wolf's wait starts over at this
    // moment.
    EXPECT_EQ(wolf->CurrentWeapon()->LastAttackTime(), Time::Now());

    game.Advance(0.6f);
    EXPECT_TRUE(warning->IsPlaying());
    game.Advance(0.5f);
    // The single wound is the brute's; the wolf's bite was cut off.
    EXPECT_THAT(wounds, SizeIs(1));
    EXPECT_FALSE(warning->IsPlaying());
}

// Takes the reference by value, as the coroutine needs its own copy after it is suspended. The hit
// and the attack share one fixed step, so the attack can start before the delayed stun arrives.
Task<bool> HitAndAttackInOneStep(Ref<EnemyControl> enemy) {
    co_await Wait::FixedStep();
    // With every damage number in use, the stun waits a frame for a new one.
    while (BattleHarness::Battle().GetObjectFromPool<Node>(BattleIndicator::kPool, kZero).IsDone()) continue;

    DamageData poke{.attackDamage = 1, .canBeEvaded = false};
    enemy->TakeDamage(poke);
    enemy->CurrentWeapon()->TryToAttack();
    co_return enemy->CurrentWeapon()->IsAttacking();
}

TEST_F(EnemyAttacks, AStunThatComesLateEndsTheAttackWhoseClipItCuts) {
    const auto wolf = Post("E02", {0, 0, 2});
    ASSERT_TRUE(game.Await(HitAndAttackInOneStep(wolf)));
    // Two wounds show that the wolf goes on attacking after the stun, instead of staying stuck in
    // the attack that was cut.
    EXPECT_TRUE(game.RunUntil([&] { return wounds.size() >= 2; }, 7));
}

TEST_F(EnemyAttacks, ASlamFallsFromTwiceThePowerToOnceAtItsEdge) {
    struct Case {
        float radius, distance;
        std::vector<float> wounds;
    };
    // The figures fit double damage up to a distance of 0.5 and an even fall from there to the
    // radius. For radius 3, 1.75 lies halfway, giving 1.5 times 50 = 75; the edge gives 50 and a
    // distance of 4 nothing. The last case lies just beyond its small radius and still takes the
    // full 100.
    const Case cases[] = {{3, 0.4f, {100}}, {3, 1.75f, {75}}, {3, 3, {50}}, {3, 4, {}}, {0.5f, 0.55f, {100}}};
    for (const auto& [radius, distance, expected] : cases) {
        const auto brute = Post("E03", {0, 0, 12}, radius);
        // The brute stays 12 away and only its point of impact is moved beside the hero, so
        // distance is measured from there.
        brute->HitDetectPosition()->SetPosition(game.Hero().Position() + kRight * distance);
        brute->CurrentWeapon()->ExecuteAttackLogic();
        // The exchange also empties the list for the next case.
        EXPECT_THAT(std::exchange(wounds, {}), Pointwise(FloatNear(0.01f), expected)) << radius << ' ' << distance;
        EXPECT_FALSE(game.Hero().isDisabled) << "no push";
        game.Kill(*brute);
    }
}

TEST_F(EnemyAttacks, AChargersBlowNeedsTheHeroInItsSphereAndBringsItsElement) {
    // Brings the hero's resistance to zero, so that it cannot keep the ice effect off.
    game.Hero().AddElementalResistBonus(EElement::Ice, -game.Hero().ElementalResist());
    const auto wraith = Post("E05", {0, 0, 4});
    const auto horns = Arm(wraith, "Horns");
    horns->ExecuteAttackLogic();
    EXPECT_THAT(wounds, IsEmpty());

    // From 4 away the sphere's centre was 2 from the hero and its edge 1 short. From 3 away the
    // centre is at 1 and the edge reaches the hero's position.
    wraith->GetNode()->SetPosition(game.Hero().Position() + kForward * 3.0f);
    horns->ExecuteAttackLogic();
    EXPECT_THAT(wounds, SizeIs(1));
    EXPECT_TRUE(game.Hero().isDisabled) << "pushed";
    ASSERT_TRUE(game.Hero().CurrentElementalEffect());
    EXPECT_EQ(game.Hero().CurrentElementalEffect()->DebuffType(), EElement::Ice);
}

TEST_F(EnemyAttacks, EveryShootersShotReachesTheHeroThroughOtherEnemies) {
    const Dummy& bystander = game.AddDummy(0, 3);
    for (const auto code : {"E04", "E05", "E08"}) {
        wounds.clear();
        const auto shooter = Post(code, {0, 0, 8});
        EXPECT_TRUE(game.RunUntil([&] { return !wounds.empty(); }, 3.5f)) << code;
        // Removed before the next one is posted, so each wound belongs to the shooter being
        // tested.
        game.Kill(*shooter);
    }
    EXPECT_EQ(bystander->HP(), TrainingGround::kDummyHP);
}

TEST_F(EnemyAttacks, AVolleySpreadsToBothSidesOfTheHeroAndNoFurtherThanFifty) {
    const auto plant = Post("E04", {0, 0, -9});
    // Puts the muzzle in line with the hero, which makes the middle shot's yaw 0.
    plant->HitDetectPosition()->SetPosition(plant->Position());
    Arm(plant, "Volley")->ExecuteAttackLogic();
    game.Frames(15);

    std::vector<int> yaws;
    for (const auto& shot : Scenes::FindAll<Projectile::BaseProjectile>()) {
        // DeltaAngle turns a yaw such as 350 into -10, and rounding removes small errors in the
        // angles.
        yaws.push_back(RoundToInt(DeltaAngle(0, shot->GetNode()->EulerAngles().y)));
    }
    // Eleven shots fill 0 to 50 on both sides in steps of 10. The two left over are held at 50,
    // which therefore appears three times.
    EXPECT_THAT(yaws, UnorderedElementsAre(0, -10, 10, -20, 20, -30, 30, -40, 40, -50, 50, 50, 50));

    // Without a projectile the attack must log a message and return, not throw.
    Arm(plant, "Empty")->ExecuteAttackLogic();
    EXPECT_TRUE(game.Logged("is not assigned"));
    EXPECT_EQ(Log::ExceptionCount(), 0);
}

TEST(BaseWeapon, PutsGroundedEffectsJustOverTheFloor) {
    EngineHarness engine({.assets = {{"templates/Club.json", R"({"BaseWeapon": {"grounedHitEffect": true}})"}}});
    const auto club = engine.Spawn("Club")->GetComponent<BaseWeapon>();
    const Vector3 point(0, 6, 0);
    // With nothing below the point, the floor counts as height 0, and the effect sits 0.25 above
    // it.
    EXPECT_EQ(club->GetFloorPosition(point).y, 0.25f);

    const auto ledge = Node::Create("Ledge");
    ledge->SetPosition({0, 3, 0});
    ledge->AddComponent<BoxCollider>();
    // Something is below now, but it is not tagged as floor, so the point comes back unchanged.
    // Once tagged, the ledge's height of 3 gives 3.25.
    EXPECT_EQ(club->GetFloorPosition(point), point);
    ledge->tag = "Floor";
    EXPECT_EQ(club->GetFloorPosition(point).y, 3.25f);
}

}  // namespace
