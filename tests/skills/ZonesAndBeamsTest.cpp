// The projectiles that stay, fired by hand.
#include <gmock/gmock.h>

#include "engine/scene/Scenes.h"
#include "skills/projectiles/InplaceProjectile.h"
#include "skills/projectiles/LaserProjectile.h"
#include "skills/projectiles/RotateInPlaceProjectile.h"
#include "skills/projectiles/ShieldProjectile.h"
#include "support/game/TrainingGround.h"

using namespace Engine;
using namespace Orbisvale;
using namespace Orbisvale::Projectile;

namespace {

class ZonesAndBeams : public testing::Test {
protected:
    // The projectile is returned placed but not started, since the kinds take different arguments
    // in Initialize.
    template <class Kind>
    Ref<Kind> Make(const std::string& part, Vector3 position) {
        const auto node = game.Spawn("Skill/Parts/" + part);
        node->SetPosition(position);
        return node->GetComponent<Kind>();
    }

    BaseProjectile::HitCallback Record() {
        return [this](BaseProjectile&, Node* node, Vector3) { reported.emplace_back(node); };
    }
    auto ReportsOf(const Dummy& dummy) const { return std::ranges::count(reported, dummy->GetNode()); }

    // The list is declared before the game and so outlives it, which keeps the callbacks valid
    // while the game is torn down.
    std::vector<Ref<Node>> reported;
    TrainingGround game;
    Ref<BaseCharacter> hero = &game.Hero();
};

TEST_F(ZonesAndBeams, AGroundZoneStrikesOnEntryAndTwiceASecondAndFadesBeforeItGoes) {
    const Dummy& dummy = game.AddDummy(0, 8);
    const Vector3 inside = dummy->Position();
    const auto zone = Make<InplaceProjectile>("EmberField", Flat(inside));
    zone->Initialize(hero, Record(), 0, 1);
    game.Advance(1.2f);
    // One strike on entry and one each at 0.5 and 1.0 seconds make three.
    EXPECT_EQ(ReportsOf(dummy), 3);

    dummy.Place(inside + kRight * 6.0f);
    game.Advance(0.6f);
    EXPECT_EQ(ReportsOf(dummy), 3);
    // The dummy was away when the hit at 1.5 seconds came due. Coming back brings the entry strike
    // and the overdue one, so three becomes five.
    dummy.Place(inside);
    game.Advance(0.1f);
    EXPECT_EQ(ReportsOf(dummy), 5) << "its entry, and the timed hit that was overdue";

    // Disabling starts a fade of about half a second, during which the zone is still at work but
    // strikes nobody. With a restarted fade the zone would still be there at 0.55 seconds.
    zone->DisableObject();
    game.Advance(0.45f);
    EXPECT_TRUE(zone->IsAtWork());
    zone->DisableObject();  // It must not start the fade over.
    game.Advance(0.1f);
    EXPECT_FALSE(zone->IsAtWork());
    EXPECT_EQ(ReportsOf(dummy), 5);
}

TEST_F(ZonesAndBeams, AGroundZoneForgetsTheDead) {
    const Dummy& dummy = game.AddDummy(0, 8);
    Make<InplaceProjectile>("EmberField", Flat(dummy->Position()))->Initialize(hero, Record(), 0, 1);
    game.Advance(0.1f);
    game.Kill(*dummy.body);
    game.Advance(0.1f);
    // Disabling the dead dummy returns its body to the pool, and the next dummy gets the same one.
    // A zone that still remembered the body would go on striking it at its new place, far outside.
    dummy->Disable();

    ASSERT_EQ(game.AddDummy(-8, 0).body, dummy.body) << "back from the pool";
    game.Advance(0.6f);
    EXPECT_EQ(ReportsOf(dummy), 1);
}

TEST_F(ZonesAndBeams, ABeamStrikesAllOnItsLineThroughWallsUntilItsTargetDies) {
    const Dummy& between = game.AddDummy(0, 4);
    const Dummy& target = game.AddDummy(0, 8);
    const Dummy& beyond = game.AddDummy(0, 10);
    const auto wall = Node::Create("Wall");
    wall->tag = "Wall";
    // The wall stands between the hero and all three dummies, so any report at all means that the
    // beam went through it.
    wall->SetPosition(game.Hero().Position() + kForward * 2.5f);
    wall->AddComponent<BoxCollider>()->SetSize({10, 4, 1});
    const auto beam = Make<LaserProjectile>("VoidRay", hero->Position());
    beam->Initialize(hero, Record(), target.body, 0.4f);
    game.Advance(0.6f);
    EXPECT_EQ(ReportsOf(between), 2);
    EXPECT_EQ(ReportsOf(target), 2);
    // The beam ends at its target 8 away, so the dummy at 10 on the same line is not touched.
    EXPECT_EQ(ReportsOf(beyond), 0);
    EXPECT_NEAR(beam->GetNode()->Find("Beam")->LocalScale().x, 0.8f, 0.01f);

    game.Kill(*target.body);
    // A single frame is enough for the beam to end after its target's death; it does not wait for
    // its next strike.
    game.Frame();
    EXPECT_FALSE(beam->IsAtWork());
}

TEST_F(ZonesAndBeams, AWhirlwindPulsesThroughItsFadeInEveryLife) {
    const Dummy& dummy = game.AddDummy(0, 8);
    const auto zone = Make<RotateInPlaceProjectile>("DustDevil", dummy->Position());
    for (const int life : {1, 2}) {
        // Strikes 0.45 seconds apart fit at most twice into the 0.7 seconds, at 0 and 0.45, so the
        // third falls in the fade. The second life must count afresh and bring the total to six.
        zone->Initialize(hero, Record(), 0.7f, 0.45f, dummy->Position(), 1);
        game.Advance(1.1f);
        EXPECT_TRUE(zone->IsAtWork());
        game.Advance(0.3f);
        EXPECT_FALSE(zone->IsAtWork());
        EXPECT_EQ(ReportsOf(dummy), 3 * life);
    }
}

TEST_F(ZonesAndBeams, AShieldRestsForASecondAfterAHit) {
    const Dummy& dummy = game.AddDummy(0, 8);
    const auto shield = Make<ShieldProjectile>("ThornShield", dummy->Position() + kUp);
    shield->Initialize(hero, Record(), 0, 2, 2);
    // The dummy touches the shield from the start, but the hit puts the shield to rest first. It
    // reports nothing at 0.9 seconds and strikes at 1.1.
    shield->OnShieldHit();
    game.Advance(0.9f);
    EXPECT_EQ(ReportsOf(dummy), 0);
    game.Advance(0.2f);
    EXPECT_EQ(ReportsOf(dummy), 1);
    // The last argument of Initialize gave two hit points, so this second hit breaks the shield.
    shield->OnShieldHit();
    EXPECT_FALSE(shield->IsAtWork());
}

TEST_F(ZonesAndBeams, AShieldThatMeetsTwoInOneStepLosesOneHitPoint) {
    // The dummies stand 0.7 to either side of the shield, so both touch it in the same step and
    // the callback runs for each. The rest begun by the first hit must swallow the second, leaving
    // 2 of 3 hit points.
    const Vector3 between = game.AddDummy(-0.7f, 8)->Position() + kRight * 0.7f;
    game.AddDummy(0.7f, 8);
    const auto shield = Make<ShieldProjectile>("ThornShield", between + kUp);
    shield->Initialize(
        hero,
        [shield](BaseProjectile&, Node* node, Vector3) {
            // Only characters count, so contact with other nodes costs the shield nothing here.
            if (node->GetComponent<BaseCharacter>()) shield->OnShieldHit();
        },
        0, 2, 3);
    game.Steps(2);
    EXPECT_EQ(shield->ShieldHP(), 2);
}

TEST_F(ZonesAndBeams, ThornGuardStopsAnEnemysShot) {
    const Dummy& shooter = game.AddDummy(0, 8);
    // The reset makes the skill cast at once instead of after its first wait, so a shield exists
    // 0.1 seconds later.
    game.Learn("CBT-10")->ResetSkill();
    game.Advance(0.1f);
    const auto shield = Scenes::FindFirst<ShieldProjectile>();
    const auto shot = Make<BaseProjectile>("Firebolt", shield->GetNode()->Position() - kUp);
    // The dummy owns this shot, which makes it hostile to the hero's shield. At a speed of 0.01 it
    // hardly moves, so the two must meet where it was placed.
    shot->Initialize(shooter.body, Record(), 0.01f, 1);
    game.Steps(2);
    EXPECT_FALSE(shot->IsAtWork());
    EXPECT_EQ(shield->ShieldHP(), 3);
}

}  // namespace
