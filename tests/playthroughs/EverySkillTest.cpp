// Every skill does what its card says, in a real battle with the shipped templates and numbers. Unless a row names
// another hero it is Kaela's: 540 hit points, 34 strength and 30 intelligence.
#include <gmock/gmock.h>

#include <set>

#include "backend/records/SkillData.h"
#include "content/ConfigManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/JsonCodecs.h"
#include "engine/scene/Scenes.h"
#include "skills/projectiles/InplaceProjectile.h"
#include "skills/projectiles/LaserProjectile.h"
#include "skills/projectiles/RotateInPlaceProjectile.h"
#include "skills/projectiles/ShieldProjectile.h"
#include "skills/skills/AutoCastSkill.h"
#include "support/game/TrainingGround.h"

using namespace Engine;
using namespace Orbisvale;
using namespace Orbisvale::Projectile;
using testing::IsEmpty;

namespace {

// An absolute margin, used alike for damage, speed and distance.
constexpr float kTolerance = 0.01f;

// Pointwise also compares the lengths, so one hit too many fails as surely as a wrong amount.
auto Hits(std::size_t count, float damage) {
    return testing::Pointwise(testing::FloatNear(kTolerance), std::vector(count, damage));
}

PlayerControl& Hero() {
    return TrainingGround::Hero();
}

/// Waits for one to be out of its pool and fired.
template <class Kind>
Ref<Kind> Fired(TrainingGround& game) {
    // A projectile can be in the scene without having been fired; only one with an owner counts.
    Ref<Kind> found;
    game.RunUntil([&] { return (found = Scenes::FindFirst<Kind>()) && found->Owner(); }, 3);
    return found;
}

/// One Firebolt at a dummy: what it dealt, and how fast it flew.
void ExpectFirebolt(TrainingGround& game, float damage, float speed) {
    const Dummy& dummy = game.AddDummy(0, 8);
    game.Learn("CBT-02");
    // The speed has to be read in flight, before time moves on. At 18 the bolt needs about 0.44 s
    // for the distance of 8, so one second is enough for the hit.
    EXPECT_NEAR(Fired<BaseProjectile>(game)->Speed(), speed, kTolerance);
    game.Advance(1);
    EXPECT_THAT(dummy.hits, Hits(1, damage));
}

// The check is a plain function pointer, so its lambda cannot capture and gets what it needs from
// the game. The options choose another hero or weapon.
struct Card {
    std::string code;
    void (*check)(TrainingGround& game);
    BattleOptions options = {};
};

// Expected damage is written as the hero's 30 intelligence or 34 strength times the card's
// factors, so 30 * 1.1 is a hit of 33.
const Card kCards[] = {
    {"CBT-01",
     [](TrainingGround& game) {
         Dummy& dummy = game.AddDummy(0, 12);
         game.Learn("CBT-01");
         const auto zone = Fired<RotateInPlaceProjectile>(game);
         game.Advance(0.75f);
         // The dummy is moved to wherever the zone has come down, so the test does not depend on
         // the place.
         dummy.Place(WithY(zone->GetNode()->Position(), 1));
         game.Advance(2);
         EXPECT_THAT(dummy.hits, Hits(4, 30 * 0.3f));
         // The slow is read right upon a fresh hit.
         game.RunUntil([&] { return dummy.hits.size() == 5; });
         EXPECT_NEAR(dummy->MoveSpdModify(), 0.7f, kTolerance);
     }},
    {"CBT-02",
     [](TrainingGround& game) {
         // Stands 3 behind the target, in the line of flight, to show that a plain bolt stops at
         // its first hit.
         const Dummy& behind = game.AddDummy(0, 11);
         ExpectFirebolt(game, 30 * 1.1f, 18);
         EXPECT_THAT(behind.hits, IsEmpty());
     }},
    {"CBT-03",
     [](TrainingGround& game) {
         const Dummy* row[] = {&game.AddDummy(0, 4), &game.AddDummy(0, 7), &game.AddDummy(0, 10)};
         game.Learn("CBT-03");
         game.Advance(1.5f);
         EXPECT_THAT(row[0]->hits, Hits(1, 30 * 1.1f));
         EXPECT_THAT(row[1]->hits, Hits(1, 30 * 1.1f));
         EXPECT_THAT(row[2]->hits, IsEmpty()) << "it pierces two";
     }},
    {"CBT-04",
     [](TrainingGround& game) {
         const Dummy& under = game.AddDummy(0, 14);
         const Dummy& clear = game.AddDummy(2, 14);
         game.Learn("CBT-04");
         Fired<BaseProjectile>(game);
         game.Frames(3);
         const auto boulders = Scenes::FindAll<BaseProjectile>();
         ASSERT_EQ(boulders.size(), 2u);
         EXPECT_NEAR(boulders[0]->GetNode()->Position().y, Hero().Position().y + 6, kTolerance);
         // The boulder comes down at x = -2, which is 2 from the first dummy and 4 from the
         // second.
         boulders[0]->GetNode()->SetPosition(under->Position() + Vector3(-2, 6, 0));
         game.Advance(1);
         EXPECT_THAT(under.hits, Hits(1, 34 * 1.6f));
         EXPECT_THAT(clear.hits, IsEmpty()) << "4 from a burst of 2.6";
     }},
    {"CBT-05",
     [](TrainingGround& game) {
         const Dummy& dummy = game.AddDummy(0, 14);
         game.Learn("CBT-05");
         dummy.Place(WithY(Fired<InplaceProjectile>(game)->GetNode()->Position(), 1));
         game.Advance(0.2f);
         EXPECT_EQ(Scenes::FindAll<InplaceProjectile>().size(), 2u);
         // The zone sets the dummy alight without recording a hit of its own.
         EXPECT_TRUE(dummy.Carries(EElement::Fire));
         EXPECT_THAT(dummy.hits, IsEmpty());
     }},
    {"CBT-06",
     [](TrainingGround& game) {
         const Dummy& near = game.AddDummy(2.8f, 0);
         const Dummy& far = game.AddDummy(-4, 0);
         game.Learn("CBT-06");
         game.Advance(2.7f);
         EXPECT_THAT(near.hits, Hits(3, 30 * 0.4f * 1.25f));
         EXPECT_THAT(far.hits, IsEmpty());
     }},
    {"CBT-07",
     [](TrainingGround& game) {
         const Dummy& healthy = game.AddDummy(3, 0);
         const Dummy& weak = game.AddDummy(0, 6);
         // The scratch makes this dummy the weaker one, so the skill has to pass over the healthy
         // one that stands nearer. It must not push the dummy, whose place is measured below.
         DamageData scratch{.attackDamage = 1, .canDisruptMovement = false};
         weak->TakeDamage(scratch);
         game.Learn("CBT-07");
         game.Advance(1.5f);
         EXPECT_THAT(weak.hits, Hits(1, 30 * 1.6f));
         // The blow knocks it back by 1.5, from 6 to 7.5.
         EXPECT_NEAR(weak->Position().z - Hero().Position().z, 6 + 1.5f, 0.2f);
         EXPECT_THAT(healthy.hits, IsEmpty());
     }},
    {"CBT-08",
     [](TrainingGround& game) {
         game.Learn("CBT-08");
         game.Advance(4);
         EXPECT_EQ(game.HurtHero(50), 0);
         // The first blow was absorbed and burst the shield. After 9.8 s the hero takes full
         // damage, and after 10.4 s a new shield is up. Counted from the learning, it would have
         // been back long before.
         game.Advance(9.8f);
         EXPECT_EQ(game.HurtHero(50), 50) << "the 10 s run from the burst";
         game.Advance(0.6f);
         EXPECT_EQ(game.HurtHero(50), 0);
     }},
    {"CBT-09",
     [](TrainingGround& game) {
         const Dummy& nearest = game.AddDummy(-4, 0);
         const Dummy& other = game.AddDummy(0, 7);
         game.Learn("CBT-09");
         game.Advance(3.5f);
         EXPECT_THAT(nearest.hits, Hits(5, 30 * 0.4f)) << "every 0.4 s for 2 s";
         EXPECT_THAT(other.hits, IsEmpty());
     }},
    {"CBT-10",
     [](TrainingGround& game) {
         game.Learn("CBT-10");
         game.Advance(6);
         const auto shields = Scenes::FindAll<ShieldProjectile>();
         ASSERT_EQ(shields.size(), 2u);
         // The distance of 4 has to hold between the two shields wherever they are on their way
         // round the hero.
         EXPECT_NEAR(glm::distance(shields[0]->GetNode()->Position(), shields[1]->GetNode()->Position()), 4,
                     kTolerance);
         const Dummy& dummy = game.AddDummy(0, 2.5f);
         game.RunUntil([&] { return !dummy.hits.empty(); }, 2);
         EXPECT_THAT(dummy.hits, Hits(1, 34 * 0.8f));
         // Either shield may have met the dummy, so only the sum is compared.
         EXPECT_EQ(shields[0]->ShieldHP() + shields[1]->ShieldHP(), 4 + 3);
     }},
    {"SYN-01",
     [](TrainingGround& game) {
         const Dummy& struck = game.AddDummy(0, 10);
         const Dummy& beside = game.AddDummy(1, 11.5f);
         game.Learn("SYN-01");
         game.Advance(1.4f);
         // The struck dummy takes the direct hit of 66 and then the burst of 39; the one beside it
         // takes the burst alone.
         EXPECT_THAT(struck.hits, testing::Pointwise(testing::FloatNear(kTolerance), {30 * 2.2f, 30 * 1.3f}));
         EXPECT_THAT(beside.hits, Hits(1, 30 * 1.3f));
     }},
    {"SYN-02",
     [](TrainingGround& game) {
         const Dummy& dummy = game.AddDummy(0, 8);
         game.Learn("SYN-02");
         // The clock starts with the freeze and not with the cast: still frozen after 1.7 s, free
         // after 1.9 s.
         ASSERT_TRUE(game.RunUntil([&] { return dummy->isDisabled; }, 2));
         EXPECT_EQ(Scenes::FindAll<BaseProjectile>().size(), 7u);
         EXPECT_TRUE(dummy.Carries(EElement::Ice));
         game.Advance(1.7f);
         EXPECT_TRUE(dummy->isDisabled);
         game.Advance(0.2f);
         EXPECT_FALSE(dummy->isDisabled);
         EXPECT_THAT(dummy.hits, IsEmpty());
     }},

    {"EHC-01",
     [](TrainingGround& game) {
         game.HurtHero(100);
         game.Learn("EHC-01");
         game.Advance(7);
         // The blow leaves 440 of 540. Two heals of 2 percent of the maximum, 10.8 each, make
         // 461.6.
         EXPECT_NEAR(Hero().HP(), 440 + 2 * 540 * 0.02f, kTolerance);
     }},
    {"EHC-02",
     [](TrainingGround& game) {
         game.Learn("EHC-02");
         const auto box = Hero().GetNode()->Find("PickupDetector")->GetComponent<BoxCollider>();
         // The collider's size is local, so the node's world scale is needed to get the real width
         // of 8.4.
         EXPECT_NEAR(box->Size().x * box->GetNode()->WorldScale().x, 6 * 1.4f, kTolerance);
     }},
    {"EHC-03",
     [](TrainingGround& game) {
         game.Learn("EHC-03");
         EXPECT_NEAR(game.HurtHero(100), 92, kTolerance);
     }},
    {"EHC-04",
     [](TrainingGround& game) {
         game.Learn("EHC-04");
         const Vector3 start = Hero().Position();
         Hero().SetMoveDirection(kForward);
         game.Steps(50);
         // The 50 steps have to cover 6.48, which is one second at a speed of 6 raised by 8
         // percent.
         EXPECT_NEAR(Hero().Position().z - start.z, 6 * 1.08f, 0.05f);
     }},
    {"EHC-05",
     [](TrainingGround& game) {
         game.Learn("EHC-05");
         // The 33 is the plain Firebolt's damage. It rises to 34.98 and the speed from 18 to 20.7.
         ExpectFirebolt(game, 33 * 1.06f, 18 * 1.15f);
     }},
    {"EHC-06",
     [](TrainingGround& game) {
         game.Learn("EHC-06");
         ExpectFirebolt(game, 33 * 1.12f, 18 * 1.02f);
     }},
    {"EHC-07",
     [](TrainingGround& game) {
         game.Learn("EHC-07", 2);
         game.Learn("CBT-02");
         game.Learn("CBT-05");
         game.Advance(0.7f);
         // A multiset keeps equal angles, so two bolts flying the same way would be noticed.
         // DeltaAngle turns a yaw of 350 into -10.
         std::multiset<int> yaws;
         for (const auto& shot : Scenes::FindAll<BaseProjectile>()) {
             // The zones are found as projectiles too and have to be left out of the fan.
             if (!shot.As<InplaceProjectile>())
                 yaws.insert(RoundToInt(DeltaAngle(0, shot->GetNode()->EulerAngles().y)));
         }
         EXPECT_THAT(yaws, testing::ElementsAre(-10, 0, 10));
         EXPECT_EQ(Scenes::FindAll<InplaceProjectile>().size(), 2u) << "zones gain nothing";
     }},
    {"EHC-08",
     [](TrainingGround& game) {
         const Dummy& second = game.AddDummy(0, 10);
         const Dummy& third = game.AddDummy(0, 12);
         game.Learn("EHC-08");
         ExpectFirebolt(game, 33, 18);
         // One more target is pierced, and at full damage; the third in line stays untouched.
         EXPECT_THAT(second.hits, Hits(1, 33));
         EXPECT_THAT(third.hits, IsEmpty());
     }},

    {"TAL-01",
     [](TrainingGround&) {
         // A resistance of r takes away r / (r + 100) of the damage: 110 gives 110 / 210, and 10
         // gives 10 / 110.
         EXPECT_NEAR(Hero().ElementReductionRate(EElement::Fire), 110.0f / 210, 1e-4f);
         EXPECT_NEAR(Hero().ElementReductionRate(EElement::Ice), 10.0f / 110, 1e-4f);
     }},
    {"TAL-02",
     [](TrainingGround&) { EXPECT_NEAR(Hero().ElementReductionRate(EElement::Ice), 120.0f / 220, 1e-4f); },
     {.hero = 2}},
    {"TAL-03",
     [](TrainingGround& game) {
         const Dummy& attacker = game.AddDummy(0, 5);
         // The dummy is passed as the attacker because the talent acts on whoever strikes the
         // hero.
         for (int blow = 0; blow < 3; ++blow) game.HurtHero(1, attacker.body);
         EXPECT_NEAR(attacker->AtkSpd(), 1.2f * 1.8f, kTolerance);
     },
     {.hero = 3}},
    {"TAL-04",
     [](TrainingGround& game) {
         game.HurtHero(300);
         Hero().ReceiveHeal(100);
         // The blow of 300 leaves this hero at 400, and the heal of 100 counts as 150.
         EXPECT_NEAR(Hero().HP(), 400 + 150, kTolerance);
     },
     {.hero = 3}},
    {"TAL-05",
     [](TrainingGround&) {
         Hero().PickupXP(4);
         EXPECT_EQ(Hero().Xp(), 5);
     },
     {.hero = 4}},
    {"TAL-06",
     [](TrainingGround& game) {
         const Dummy& near = game.AddDummy(0, -5.8f);
         const Dummy& far = game.AddDummy(7, 0);
         Hero().ActivateSkill(0);
         // Taken just before the slow runs out; 0.3 s later the speed is back to normal.
         game.Advance(2.9f);
         EXPECT_THAT(near.hits, Hits(1, 38 * 1.6f));
         EXPECT_TRUE(near.Carries(EElement::Ice));
         EXPECT_NEAR(near->MoveSpdModify(), 0.5f, kTolerance);
         game.Advance(0.3f);
         EXPECT_NEAR(near->MoveSpdModify(), 1, kTolerance);
         EXPECT_THAT(far.hits, IsEmpty());
     },
     {.hero = 2}},
    {"TAL-07",
     [](TrainingGround& game) {
         // The area is bounded from both sides: (4, 5) lies 39 degrees off the forward axis and is
         // hit, (-5, 3) lies 59 degrees off and is not. The others are too far ahead or behind.
         const Dummy* inside[] = {&game.AddDummy(0, 8.8f), &game.AddDummy(4, 5)};
         const Dummy* outside[] = {&game.AddDummy(0, 10.5f), &game.AddDummy(-5, 3), &game.AddDummy(0, -2)};
         Hero().ActivateSkill(0);
         game.Advance(1);
         for (const Dummy* dummy : inside) {
             EXPECT_THAT(dummy->hits, Hits(1, 34 * 2));
             EXPECT_TRUE(dummy->Carries(EElement::Fire));
         }
         for (const Dummy* dummy : outside) EXPECT_THAT(dummy->hits, IsEmpty());
     }},

    // A weapon's power is the hero's times the weapon's factor.
    {"WU01",
     [](TrainingGround& game) {
         const Dummy& caught = game.AddDummy(0, 6);
         const Dummy& clear = game.AddDummy(-5, 6);
         Hero().ActivateWeaponSkill();
         game.Advance(2.8f);
         // The blade goes out and comes back but may hit only once, for about 185.9.
         EXPECT_THAT(caught.hits, Hits(1, 34 * 1.25f * 3.5f * 1.25f));
         EXPECT_GT(caught->Position().z - Hero().Position().z, 12) << "dragged, just ahead of the blade";
         // After being dragged the dummy has to stand at the hero's height again.
         EXPECT_NEAR(caught->Position().y, Hero().Position().y, 0.05f);
         EXPECT_THAT(clear.hits, IsEmpty());
         // The parts add up to 0.5 + 1.2 + 1.2 = 2.9 s, so the skill still applies at 2.8 s and is
         // over at 3 s.
         EXPECT_TRUE(Hero().WeaponSkill()->IsApplying()) << "0.5 s, and 1.2 s each way";
         game.Advance(0.2f);
         EXPECT_FALSE(Hero().WeaponSkill()->IsApplying());
     }},
    {"WU02",
     [](TrainingGround& game) {
         const Dummy& target = game.AddDummy(0, 8);
         const Dummy& near = game.AddDummy(4, 10);
         const Dummy& far = game.AddDummy(-6, 8);
         Hero().ActivateWeaponSkill();
         game.Advance(1.7f);
         EXPECT_THAT(target.hits, Hits(1, 30 * 1.35f * 6));
         // This dummy is about 4.5 from the target and takes half of its damage; the one at a
         // distance of 6 takes none.
         EXPECT_THAT(near.hits, Hits(1, 30 * 1.35f * 3));
         EXPECT_THAT(far.hits, IsEmpty());
         EXPECT_FALSE(Hero().WeaponSkill()->IsApplying());
     },
     {.weapon = 3}},
    {"WU03",
     [](TrainingGround& game) {
         const Dummy& target = game.AddDummy(0, 10);
         Hero().ActivateWeaponSkill();
         game.Advance(6);
         EXPECT_THAT(target.hits, Hits(10, 34 * 1.15f * 0.9f)) << "every 0.5 s for 5 s, the last as it fades";
         EXPECT_THAT(Scenes::FindAll<RotateInPlaceProjectile>(), IsEmpty());
         // The cooldown starts 1.1 s after the use, so 4.9 of its 20 s are gone and 15.1 remain.
         EXPECT_NEAR(Hero().WeaponSkill()->GetCooldownRemainTime(), 20 - (6 - 0.6f - 0.5f), 0.1f);
     },
     {.weapon = 2}},
    {"WU04",
     [](TrainingGround& game) {
         const Dummy& near = game.AddDummy(0, -5.8f);
         const Dummy& far = game.AddDummy(7, 0);
         for (int use = 0; use < 2; ++use) {
             // Without the reset the cooldown would stop the second use. That use has to give
             // three hits again, which makes six.
             Hero().CheatResetSkill();
             Hero().ActivateWeaponSkill();
             game.Advance(2);
             EXPECT_FALSE(Hero().WeaponSkill()->IsApplying());
         }
         EXPECT_THAT(near.hits, Hits(2 * 3, 34 * 1.7f * 1.3f));
         EXPECT_THAT(far.hits, IsEmpty());
     },
     {.weapon = 4}},
};

// Weapon codes get a hyphen in their sound names, so WU03 becomes WU-03. The enhancements and the
// talents below TAL-06 are expected to add no sound; comparing the codes as text works because
// their numbers have equal width.
std::vector<std::string> SoundsOf(const std::string& code) {
    if (code == "CBT-09") return {"CBT-09_Start", "CBT-09_Loop"};
    if (code == "WU02") return {"WU-02_01", "WU-02_02", "WU-02_03"};
    if (code.starts_with("WU")) return {"WU-" + code.substr(2)};
    const bool isSilent = code.starts_with("EHC") || (code.starts_with("TAL") && code < "TAL-06");
    return isSilent ? std::vector<std::string>() : std::vector{code};
}

// Sees only what is playing at this moment, so it has to run again and again during the battle to
// catch short sounds.
void ListenForSkills(std::set<std::string>& heard) {
    constexpr std::string_view kStem = "sfx_HeroSkill_";
    for (const auto& source : Scenes::FindAll<AudioSource>()) {
        const std::string& name = source->GetNode()->name;
        const std::size_t stem = name.find(kStem);
        if (source->IsPlaying() && stem != std::string::npos) heard.insert(name.substr(stem + kStem.size()));
    }
}

// The test framework calls this to name a card in its messages instead of printing its raw bytes.
void PrintTo(const Card& card, std::ostream* out) {
    *out << card.code;
}

class EverySkill : public testing::TestWithParam<Card> {};

TEST_P(EverySkill, DoesWhatItsCardSays) {
    // Declared before the game because the step added below writes to it for as long as the game
    // runs.
    std::set<std::string> heard;
    TrainingGround game(GetParam().options);
    game.App().AddStep(EPhase::Input, [&] { ListenForSkills(heard); });
    GetParam().check(game);
    // Other sounds may be heard as well, and for a silent skill the empty list is met by anything.
    EXPECT_THAT(heard, testing::IsSupersetOf(SoundsOf(GetParam().code)));
    EXPECT_THAT(game.Errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, EverySkill, testing::ValuesIn(kCards), [](const auto& row) {
    std::string name = row.param.code;
    // Test names may not contain a hyphen, so CBT-01 becomes CBT01.
    std::erase(name, '-');
    return name;
});

TEST(SkillRolls, CatchAsOftenAsTheirChanceLessTheResistance) {
    TrainingGround game;
    // The chance has to be changed before the skill is learned further down.
    game.Rewrite<API::CMS::SkillData>(*game.Row("SYN-02"),
                                      [](auto& record) { record.effect = R"({"elemental_effect_chance": 0})"; });
    const Dummy& dummy = game.AddDummy(0, -9);
    const auto shot = game.Spawn("Skill/Parts/Firebolt")->GetComponent<BaseProjectile>();
    const auto caughtOf1000 = [&](std::string_view code, float resistance) {
        const auto skill = game.Learn(code).As<Common::AutoCastSkill>();
        int caught = 0;
        for (int hit = 0; hit < 1000; ++hit) {
            // The reset removes the effect of the previous roll, which would otherwise be counted
            // again. The settings after it are made anew each time, so each roll meets the same
            // dummy.
            dummy->ResetCharacter();
            dummy->canBeDamaged = false;
            dummy->AddElementalResistBonus(EElement::Arcane, resistance);
            // Calls the handler directly, so a thousand rolls need neither flight nor collision.
            skill->OnProjectileHitHandler(*shot, dummy->GetNode(), kZero);
            caught += dummy->CurrentElementalEffect().has_value();
        }
        return caught;
    };
    // A chance of 25 percent strays by about 14 in 1000 rolls, so 45 is a little over three
    // standard deviations.
    EXPECT_NEAR(caughtOf1000("CBT-02", 0), 250, 45);
    // A resistance of 25 is 25 / 125 = 20 percent, and it is subtracted from the chance of 40
    // percent. Multiplied, it would leave about 320 catches instead of 200.
    EXPECT_NEAR(caughtOf1000("CBT-03", 25), 400 - 200, 45);
    // The tie makes one roll in a hundred succeed, about 10 of 1000; the margin of 9 demands at
    // least one.
    EXPECT_NEAR(caughtOf1000("SYN-02", 0), 10, 9) << "a roll of 0 ties with a chance of 0";
}

TEST(SkillTable, LeavesOutNoSkillOfTheGame) {
    // Only the tables are needed, so no battle is entered.
    const BattleHarness game({.enter = false});
    std::set<std::string> shipped;
    std::set<std::string> checked;
    for (const auto& row : BattleController::ConfigManager().SkillDatas()->Datas()) shipped.insert(row->SkillCode());
    for (const Card& card : kCards) checked.insert(card.code);
    // Equality works both ways: a shipped skill without a card fails, and so does a card whose
    // code is no longer shipped.
    EXPECT_EQ(checked, shipped);
}

}  // namespace
