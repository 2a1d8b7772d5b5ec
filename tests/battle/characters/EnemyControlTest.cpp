/*
 * Tests what enemies do apart from fighting: reuse from the pool, following a path, seeing the
 * hero, rolling drops and dying in a kill zone. Most tests call the enemy's methods directly on a
 * rooted dummy and read the answer at once, while pooling and the kill zone need game time to
 * pass. Drop limits and bonuses are kept by the battle, not by the enemy, so that test reads them
 * there.
 */
#include "CharacterTest.h"
#include "engine/navigation/PathAgent.h"
#include "engine/physics/Collider.h"

namespace {

using namespace Engine;
using namespace Orbisvale;
using Enemies = CharacterTest;

TEST_F(Enemies, APooledEliteComesBackAsAnOrdinaryEnemy) {
    const auto elite = game.SpawnEnemy("E01", {0, 0, 14}, true);
    EXPECT_FLOAT_EQ(elite->MaxHP(), 38 * 1.5f);
    EXPECT_FLOAT_EQ(elite->MoveSpeed(), 4.2f * 1.25f);
    EXPECT_EQ(elite->GetNode()->LocalScale(), Vector3(1.2f));

    // Both effects are still running at death, and the slowdown would last a minute, so the checks
    // after the respawn fail if reuse does not clear them.
    elite->TakeElementEffectWithoutResist(EElement::Ice);
    elite->ReceiveStatEffect(ECharacterStats::MoveSpd, -0.5f, 60);
    // This counts as a kill but bars the drop, a mark that must also be gone on reuse.
    elite->Suicide();
    EXPECT_FALSE(elite->CanDropItem());
    EXPECT_EQ(battle.KillCount(), 1);
    // The body stays for about 4 s before it goes back to the pool; an earlier spawn would not get
    // the same object.
    game.Advance(3.9f);
    EXPECT_TRUE(elite->GetNode()->IsSwitchedOn());
    game.Advance(0.2f);

    ASSERT_EQ(game.SpawnEnemy("E01", {0, 0, 14}), elite);
    EXPECT_EQ(elite->GetNode()->LocalScale(), kOne);
    EXPECT_EQ(elite->HP(), 38);
    EXPECT_EQ(elite->MoveSpeed(), 4.2f);
    EXPECT_EQ(elite->damageReceivedModify, 1);
    EXPECT_TRUE(elite->CanDropItem());
    EXPECT_TRUE(elite->GetNode()->Find("Canvas")->IsSwitchedOn());
}

TEST_F(Enemies, JoinAPathAfterItsNearestEarlyPointAndLeaveItAtItsEnd) {
    const auto imp = SpawnDummy("E01");
    const auto headingFrom = [&](Vector3 place) {
        imp->GetNode()->SetPosition(place);
        return imp->GetMoveDirection({20, 1, 9});
    };
    imp->GetNode()->SetPosition({3, 1, 0});
    // The last point is the nearest of all, but lies in the second half.
    imp->OnPathComplete({.points = {{-9, 0, 0}, {0, 0, 0}, {3, 0, 9}, {2, 0, 9}, {2, 0, 0}}});
    // A failed search must leave the path in use untouched.
    imp->OnPathComplete({.error = true});
    // Of the early points the nearest is (0, 0, 0), so the imp heads for the one after it, (3, 0,
    // 9), which lies straight ahead.
    EXPECT_EQ(headingFrom({3, 1, 0}), kForward);
    // A point counts as reached when it is near on the ground: 0.25 away is enough, and a height
    // of 5 does not matter.
    EXPECT_EQ(headingFrom({3.25f, 5, 9}), -kRight);
    EXPECT_EQ(headingFrom({2, 1, 9}), -kForward);
    // Reaches the last point and so ends the path. From then on the imp heads straight for the
    // target, even from a place where the path once led elsewhere.
    headingFrom({2, 1, 0});
    EXPECT_EQ(headingFrom({2, 1, 9}), kRight);
}

TEST_F(Enemies, SeeTheHeroUnlessSomethingNearerIsInTheWay) {
    const auto watcher = game.SpawnEnemy("E04", {0, 0, 6});
    const auto other = game.SpawnEnemy("E01", {0, 0, -3});
    std::vector<Ref<Node>> ignored{watcher->GetNode()};
    EXPECT_TRUE(watcher->HasLineOfSightToPlayer(ignored, 0.5f, 12));
    // Moves from behind the hero to halfway between the two. Behind the hero it hid nothing,
    // though it was within the range of 12.
    other->GetNode()->SetPosition(hero.Position() + Vector3(0, 0, 3));
    EXPECT_FALSE(watcher->HasLineOfSightToPlayer(ignored, 0.5f, 12));
    ignored.push_back(other->GetNode());
    EXPECT_TRUE(watcher->HasLineOfSightToPlayer(ignored, 0.5f, 12));
}

TEST_F(Enemies, DropsKeepToTheirLimitsAndGrowLikelierWithEachMiss) {
    const auto imp = SpawnDummy("E01");
    const auto key = battle.ConfigManager().DropRewardDatas()->GetDataByID(imp->EnemyModel()->DropRewardIDs().at(1));
    battle.RewardLimit = {{key->ItemID(), 3}};

    int drops = 0;
    float bonus = 0;
    for (int roll = 0; roll < 1000; ++roll) {
        // Taken before the roll, since the roll that brings the third drop still counted as
        // possible.
        const bool couldDrop = drops < 3;
        const auto dropped = imp->GetDropItemID();
        ASSERT_THAT(dropped, testing::Each(key->ID()));
        drops += static_cast<int>(dropped.size());
        // Each miss adds 0.0005, so three in a row make 0.0015. A drop sets it back to 0, and once
        // the limit of 3 is reached misses add nothing more.
        bonus = dropped.empty() && couldDrop ? bonus + 0.0005f : 0;
        ASSERT_FLOAT_EQ(battle.RewardBonusDropRate.ValueOr(key->ID()), bonus) << roll;
    }
    EXPECT_EQ(drops, 3);
    EXPECT_EQ(battle.RewardBonusDropRate.size(), 1u);
}

TEST_F(Enemies, AKillZoneKillsCharactersAndSwitchesOffTheRest) {
    const auto imp = SpawnDummy("E01");
    const auto crate = Node::Create("Crate");
    crate->AddComponent<BoxCollider>();
    const auto zone = game.Spawn("Battle/KillZone");
    const Vector3 inside = zone->ToWorld(zone->GetComponent<Collider>()->Center());
    imp->GetNode()->SetPosition(inside);
    // Off to the side, so that the crate does not touch the imp but is still in the zone.
    crate->SetPosition(inside + kRight * 5.0f);
    // The zone acts on contacts, which the physics steps have to find first.
    game.Steps(2);
    EXPECT_TRUE(imp->IsDeath());
    EXPECT_FALSE(imp->CanDropItem());
    EXPECT_EQ(battle.KillCount(), 1);
    EXPECT_FALSE(crate->IsSwitchedOn());
}

}  // namespace
