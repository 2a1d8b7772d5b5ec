// The projectiles that fly or fall, fired by hand.
#include <gmock/gmock.h>

#include "engine/render/ParticleEffect.h"
#include "framework/services/ObjectPoolerService.h"
#include "skills/projectiles/HomingProjectile.h"
#include "support/game/TrainingGround.h"

using namespace Engine;
using namespace Orbisvale;
using namespace Orbisvale::Projectile;
using namespace testing;

namespace {

using Engine::Ref;

const std::vector<std::pair<std::string, std::string>> kTemplates = {
    {"templates/Spark.json", R"({"name": "Spark"})"},
    {"templates/Shot.json",
     R"({"SphereCollider": {"isTrigger": true}, "BaseProjectile": {"hitVfxTemplate": "@Spark"}})"},
    {"templates/Block.json", R"({"BoxCollider": {}})"},
    {"templates/Homing.json", R"({"HomingProjectile": {}})"},
    {"templates/Drop.json", R"({"SphereCollider": {"isTrigger": true}, "children": {"Mark": {}, "Rock": {}},
        "DropProjectileShowTarget": {"vfxInitialize": "Mark", "objModel": "Rock", "hitVfxTemplate": "@Spark"}})"},
    {"templates/Moon.json", R"({"BoxCollider": {"isTrigger": true}, "children": {"Image": {}},
        "Moonslash": {"lifeTime": 2, "objSprite": "Image", "boxCollider": ".", "colliderBoxSize": [4, 1, 2]}})"},
};

// Members are destroyed in reverse order, so the list of reports outlives the game whose
// projectiles write to it. The hero is taken from the game and must be declared after it.
class MovingProjectiles : public Test {
protected:
    /// Facing +Z, that far from the hero.
    Ref<Node> Place(std::string_view address, Vector3 offset) {
        const auto node = game.Spawn(address);
        node->SetPosition(hero->Position() + offset);
        return node;
    }
    Ref<BaseProjectile> Fire(std::string_view address, Vector3 offset, float speed) {
        // Position comes before Initialize, so the flight starts from where the node was placed. A
        // speed of 0 does not mean standing still: the shot then flies at 20 units a second, times
        // the owner's modifier.
        const auto shot = Place(address, offset)->GetComponent<BaseProjectile>();
        shot->Initialize(hero, Record(), speed, 1);
        return shot;
    }
    BaseProjectile::HitCallback Record() {
        return [this](BaseProjectile&, Node* node, Vector3) { reported.emplace_back(node); };
    }
    /// Where the pools' active copies of that template are.
    std::vector<Vector3> Shown(std::string_view name) {
        std::vector<Vector3> places;
        for (const auto& node : game.Battle().ObjectPool()->GetNode()->Children()) {
            // Copies that went back to the pool stay among its children, switched off, so only
            // those switched on count as shown.
            if (node->IsSwitchedOn() && node->name.starts_with(name)) places.push_back(node->Position());
        }
        return places;
    }
    static Vector3 At(const Ref<BaseProjectile>& shot) { return shot->GetNode()->Position(); }

    std::vector<Ref<Node>> reported;
    TrainingGround game{{.engine = {.assets = kTemplates}}};
    Ref<BaseCharacter> hero = &game.Hero();
};

// A pierce of 2 means three hits: two are passed through and the third ends the flight. The node
// then stays where it stopped for between 0.2 and 0.3 seconds before OnDisableAction runs.
TEST_F(MovingProjectiles, PierceCarriesAShotThroughThatManyAndThenItLingersHarmlessly) {
    const Dummy &first = game.AddDummy(0, 2), &second = game.AddDummy(0, 4), &third = game.AddDummy(0, 6);
    const Dummy& fourth = game.AddDummy(0, 8);
    hero->projectilePierceModify = 2;
    const auto shot = Fire("Shot", kZero, 20);
    int returns = 0;
    shot->OnDisableAction = [&](BaseProjectile&) { ++returns; };

    ASSERT_TRUE(game.RunUntil([&] { return shot->ProjectileExpired(); }, 1));
    const Vector3 end = At(shot);
    // The fourth dummy is put right on top of the stopped shot. If the shot could still strike
    // while it lingers, a fourth report and a fourth spark would appear.
    fourth.Place(end);
    game.Advance(0.2f);
    EXPECT_EQ(At(shot), end);
    EXPECT_THAT(reported, ElementsAre(first->GetNode(), second->GetNode(), third->GetNode()));
    EXPECT_THAT(Shown("Spark"), SizeIs(3));
    EXPECT_EQ(returns, 0);

    game.Advance(0.1f);
    EXPECT_EQ(returns, 1);
    EXPECT_FALSE(shot->GetNode()->IsSwitchedOn());
}

// On the way lie an enemy of an ignored class, another shot and a block tagged to be ignored. Only
// the terrain block at 6 may stop the flight, which then ends near 5, short of the block's centre.
TEST_F(MovingProjectiles, AShotPassesItsOwnerShotsAndWhatItIgnoresAndEndsUnreportedOnTerrain) {
    const Dummy& enemy = game.AddDummy(0, 2);
    Place("Shot", {0, 0, 3});
    Place("Block", {0, 0, 4})->tag = "IgnoreProjectile";
    Place("Block", {0, 0, 6})->tag = "Terrain";
    // With five pierces to spare, the stop at the terrain shows that pierce does not carry a shot
    // through it.
    hero->projectilePierceModify = 5;
    const auto shot = Fire("Shot", {0, 0, -2}, 20);
    shot->SetIgnoreClass<EnemyControl>();

    ASSERT_TRUE(game.RunUntil([&] { return shot->ProjectileExpired(); }, 1));
    game.Frames(2);
    EXPECT_NEAR(At(shot).z, hero->Position().z + 5, 0.7f);
    EXPECT_THAT(reported, IsEmpty());
    EXPECT_THAT(Shown("Spark"), ElementsAre(At(shot)));

    shot->GetNode()->SetPosition(hero->Position());
    // At the default 20 units a second, 0.15 seconds cover 3 units, enough to meet the enemy at 2.
    // It is reported because SetIgnoreClass holds for one flight and is dropped by the next
    // Initialize.
    shot->Initialize(hero, Record(), 0, 1);
    game.Advance(0.15f);
    EXPECT_THAT(reported, ElementsAre(enemy->GetNode())) << "the next flight ignores no enemy";
}

TEST_F(MovingProjectiles, AFlightIsLevelAtTheOwnersSpeedAndEndsAtTheLimitLastSet) {
    hero->projectileSpeedModify = 1.5f;
    const auto shot = Place("Shot", {0, 20, 0})->GetComponent<BaseProjectile>();
    const Vector3 start = At(shot);
    // The pitch of 40 is dropped and the yaw of 90 kept, so the shot flies level along kRight. In
    // 0.3 seconds it covers 20 * 1.5 * 0.3 = 9 units.
    shot->GetNode()->SetEulerAngles({40, 90, 0});
    shot->SetLifeTime(0.1f);
    // Setting a distance replaces the life time set before it. Otherwise the shot would end after
    // 0.1 seconds, at 3 units, instead of at 10.
    shot->SetMaxTravelDistance(10);
    shot->Initialize(hero, Record(), 0, 1);
    game.Advance(0.3f);
    EXPECT_LT(glm::distance(At(shot), start + kRight * 9.0f), 0.01f);
    game.Advance(0.1f);
    EXPECT_FALSE(shot->IsAtWork());

    // Now the life time replaces the distance: after 0.9 seconds the shot is 27 units out, far
    // past the old limit of 10, and still flying. Running out this way shows no hit effect, unlike
    // a hit.
    shot->SetLifeTime(1);
    shot->Initialize(hero, Record(), 0, 1);
    game.Advance(0.9f);
    EXPECT_TRUE(shot->IsAtWork());
    game.Advance(0.2f);
    EXPECT_FALSE(shot->IsAtWork());
    EXPECT_THAT(Shown("Spark"), IsEmpty());
}

TEST_F(MovingProjectiles, AReusedShotIsNeitherStoppedNorFrozenByItsLastFlight) {
    game.AddDummy(0, 2);
    // The shot is started again once after it was returned by hand and once while it still lingers
    // from its hit. In the second case the pending return of the old flight must not cut the new
    // one short, so half a second is watched, longer than the linger.
    for (const bool wasReturned : {true, false}) {
        const auto shot = Fire("Shot", kZero, 20);
        ASSERT_TRUE(game.RunUntil([&] { return shot->ProjectileExpired(); }, 1));
        if (wasReturned) shot->DisableObject();

        shot->GetNode()->SetPosition({0, 20, 0});
        shot->Initialize(hero, Record(), 0, 1);
        game.Advance(0.5f);
        EXPECT_NEAR(At(shot).z, 10, 0.01f) << wasReturned;
    }
}

TEST_F(MovingProjectiles, AHitCallbackMayEndItsOwnShot) {
    game.AddDummy(0, 2);
    const auto shot = Place("Shot", kZero)->GetComponent<BaseProjectile>();
    std::string seen;
    // The callback reads its own capture after ending the shot, so the shot must not destroy the
    // callback while it runs. A hundred characters are too long for a string's inline buffer, so
    // the capture owns heap memory and a read after release can be caught.
    const auto onHit = [&seen, held = std::string(100, 'x')](BaseProjectile& self, Node*, Vector3) {
        self.DisableObject();
        seen = held;
    };
    shot->Initialize(hero, onHit, 20, 1);
    game.Advance(0.2f);
    EXPECT_EQ(seen, std::string(100, 'x'));
    EXPECT_FALSE(shot->ProjectileExpired());
}

TEST_F(MovingProjectiles, ADropMarksTheFloorHoversAndFallsThroughCharacters) {
    game.AddDummy(0, 5);
    const auto drop = Fire("Drop", {0, 8, 5}, 20);
    const Vector3 start = At(drop);
    // The mark and the spark are expected straight below the start, at a height of 0.5, give or
    // take 0.05.
    const auto isJustAboveTheFloor = Truly([&](Vector3 at) { return glm::distance(at, WithY(start, 0.5f)) < 0.05f; });
    game.Advance(0.95f);
    EXPECT_EQ(At(drop), start);
    EXPECT_THAT(Shown("Mark"), ElementsAre(isJustAboveTheFloor));

    // The fall passes through the dummy standing at the same spot, which is why the floor is the
    // single report. The rock vanishes at impact, but the drop stays at work for another 0.4 to
    // 0.55 seconds.
    ASSERT_TRUE(game.RunUntil([&] { return drop->ProjectileExpired(); }, 1));
    game.Advance(0.4f);
    ASSERT_THAT(reported, SizeIs(1));
    EXPECT_EQ(reported[0]->tag, "Floor");
    EXPECT_THAT(Shown("Spark"), ElementsAre(isJustAboveTheFloor));
    EXPECT_FALSE(drop->GetNode()->Find("Rock")->IsSwitchedOn());
    EXPECT_TRUE(drop->IsAtWork());
    game.Advance(0.15f);
    EXPECT_FALSE(drop->IsAtWork());
}

TEST_F(MovingProjectiles, AnElementShotBurstsAtEveryHitAndLosesItsBodyWithTheLast) {
    game.AddDummy(0, 3);
    game.AddDummy(0, 6);
    // One pierce gives two hits and so two bursts. The particles of the body must survive the
    // first hit and be gone after the second.
    hero->projectilePierceModify = 1;
    const auto bolt = Fire("Weapon/Shots/WindBolt", kZero, 20);
    const auto body = bolt->GetNode()->Find("Body")->GetComponent<ParticleEffect>();
    ASSERT_TRUE(game.RunUntil([&] { return !reported.empty(); }, 1));
    EXPECT_GT(body->ParticleCount(), 0u);

    ASSERT_TRUE(game.RunUntil([&] { return bolt->ProjectileExpired(); }, 1));
    game.Frames(2);
    EXPECT_EQ(body->ParticleCount(), 0u);
    EXPECT_THAT(Shown("GaleBurst"), SizeIs(2));

    // The next flight has to bring the body's particles back, since the last hit removed them.
    game.Advance(0.3f);
    bolt->GetNode()->SetPosition({0, 20, 0});
    bolt->Initialize(hero, Record(), 0, 1);
    game.Frames(2);
    EXPECT_GT(body->ParticleCount(), 0u);
}

TEST_F(MovingProjectiles, AHomingShotWaitsASecondSteersForOneAndThenKeepsItsHeading) {
    const Dummy& target = game.AddDummy(8, 0);
    const auto orb = Place("Homing", kZero)->GetComponent<HomingProjectile>();
    const auto isOnCourse = [&] { return Angle(orb->GetNode()->Forward(), target->Position() - At(orb)) < 1; };
    const Vector3 start = At(orb);
    orb->Initialize(target.body, hero, Record(), 3, 1);
    // During the first second the orb only turns towards its target and does not move.
    game.Advance(0.95f);
    EXPECT_EQ(At(orb), start);
    EXPECT_TRUE(isOnCourse());

    target.Place(start + kForward * 8.0f);
    // This brings the time to 2.1 seconds, 1.1 of them in flight. At 3 units a second, less a
    // third of the first half second, that makes about 3 * (1.1 - 0.17) = 2.8 units.
    game.Advance(1.15f);
    EXPECT_TRUE(isOnCourse());
    EXPECT_NEAR(glm::distance(At(orb), start), 2.75f, 0.15f) << "a third of the first half second is lost to the ramp";

    const Vector3 before = At(orb), heading = orb->GetNode()->Forward();
    // Steering has ended by now, so moving the target to the other side must change nothing: half
    // a second adds 1.5 units along the old heading.
    target.Place(start - kRight * 8.0f);
    game.Advance(0.5f);
    EXPECT_LT(glm::distance(At(orb), before + heading * 1.5f), 0.01f);
}

// The first stepping in, about 0.9 seconds after the first strike, is too early for another
// report. The second, at about 1.1 seconds, counts.
TEST_F(MovingProjectiles, AMoonslashShrinksAwayAndStrikesEachOnceASecondAtMost) {
    const Dummy& dummy = game.AddDummy(0, 4);
    // The speed is tiny rather than 0, because 0 would select the default speed.
    const auto moon = Fire("Moon", {0, 0, 4}, 0.01f);
    const auto stepOutAndIn = [&] {
        dummy.Place(At(moon) + kRight * 8.0f);
        game.Advance(0.1f);
        dummy.Place(At(moon));
        game.Advance(0.1f);
    };
    game.Advance(0.8f);
    stepOutAndIn();
    EXPECT_THAT(reported, ElementsAre(dummy->GetNode()));
    // One of the two seconds of life has passed, so the image is at half its scale. The collider
    // shrinks from 4 by 2 to 2 by 1 in width and depth but keeps its height of 1.
    EXPECT_NEAR(moon->GetNode()->Find("Image")->LocalScale().x, 0.5f, 0.01f);
    EXPECT_LT(glm::distance(moon->GetComponent<BoxCollider>()->Size(), Vector3(2, 1, 1)), 0.01f);
    stepOutAndIn();
    EXPECT_THAT(reported, SizeIs(2));
    game.Advance(0.9f);
    EXPECT_FALSE(moon->IsAtWork());

    // The distance replaces the life time here too, and the slash then ends within three frames.
    moon->SetMaxTravelDistance(100);
    moon->Initialize(hero, Record(), 0, 1);
    game.Frames(3);
    EXPECT_FALSE(moon->IsAtWork()) << "without a life time it has no life";
}

}  // namespace
