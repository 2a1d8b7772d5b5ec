// Cooldowns, upgrades and replacement.
#include <gmock/gmock.h>

#include "backend/records/SkillData.h"
#include "battle/weapons/BaseWeapon.h"
#include "content/models/SkillModel.h"
#include "engine/core/JsonCodecs.h"
#include "engine/render/StepSmoothing.h"
#include "engine/scene/Scenes.h"
#include "skills/projectiles/ShieldProjectile.h"
#include "support/game/TrainingGround.h"

using namespace Engine;
using namespace Orbisvale;
using API::CMS::SkillData;
using Projectile::BaseProjectile;
using testing::IsEmpty;

namespace {

// Follows one skill from learning through an upgrade to haste, where remaining time and full
// cooldown must be kept apart.
TEST(SkillCooldown, StartsSoonFollowsHasteAndCarriesOverAnUpgrade) {
    TrainingGround game;
    PlayerControl& hero = game.Hero();
    const auto bolt = game.Learn("CBT-02");
    // A newly learned skill waits half a second at most, not its whole cooldown. After the second
    // that follows it has been cast, and its real cooldown is running.
    EXPECT_THAT(bolt->GetCooldownRemainTime(), testing::AllOf(testing::Gt(0.15f), testing::Lt(0.51f)));
    game.Advance(1);

    const float left = bolt->GetCooldownRemainTime();
    ASSERT_GT(left, 1.1f);
    // Learning a higher level upgrades the same skill object. The time left carries over
    // unchanged, so an upgrade neither restarts the cooldown nor makes the skill ready at once.
    EXPECT_EQ(game.Learn("CBT-02", 5), bolt);
    EXPECT_NEAR(bolt->GetCooldownRemainTime(), left, 1e-3f);
    EXPECT_EQ(bolt->FinalCooldown(), 1.5f);

    hero.UpgradePlayerStat(ECharacterStats::SkillHaste);
    // Haste divides the cooldown instead of subtracting from it. Skill haste leaves the ultimate
    // at 18, and ultimate haste brings it to 18 / 1.2 = 15.
    EXPECT_FLOAT_EQ(bolt->FinalCooldown(), 1.5f / 1.12f);
    EXPECT_EQ(hero.WeaponSkill()->FinalCooldown(), 18);
    hero.UpgradePlayerStat(ECharacterStats::UltiHaste);
    EXPECT_FLOAT_EQ(hero.WeaponSkill()->FinalCooldown(), 18 / 1.2f);

    EXPECT_EQ(game.Learn("EHC-04")->GetCooldownNormalized(), 1) << "it has no cooldown";
}

TEST(PassiveSkill, AnUpgradeReplacesItsAmountAndRemovalLeavesNothing) {
    TrainingGround game;
    const PlayerControl& hero = game.Hero();
    // Level 3 is learned on top of level 1, so each skill has to take back its old amount before
    // adding the new one. If both stayed, the sums below would be too high.
    for (const int level : {1, 3}) {
        for (const char* code : {"EHC-05", "EHC-06", "EHC-07"}) game.Learn(code, level);
    }
    EXPECT_NEAR(hero.projectileSpeedModify, 1 + 0.45f + 0.06f, 1e-5f);
    EXPECT_NEAR(hero.projectileDamageModify, 1 + 0.18f + 0.36f, 1e-5f);
    EXPECT_EQ(hero.projectileCountModify, 3);

    // Removing these two takes away 0.45 of the speed, 0.18 of the damage and all three extra
    // projectiles. The 0.06 and 0.36 that remain must come through untouched.
    game.Replace("EHC-05", "EHC-02");
    game.Replace("EHC-07", "EHC-03");
    EXPECT_NEAR(hero.projectileSpeedModify, 1.06f, 1e-5f);
    EXPECT_NEAR(hero.projectileDamageModify, 1.36f, 1e-5f);
    EXPECT_EQ(hero.projectileCountModify, 0);
}

TEST(PassiveSkill, ACodeCountsOnceAndTheCurseSparesItsOwner) {
    TrainingGround game({.hero = 3});
    PlayerControl& hero = game.Hero();
    // The hero already has this talent in a slot, and the twin is a second live copy. The bonus
    // stays at 1.5, so it is counted by code and not by copy.
    const auto twin = game.Await(hero.LoadSkillObject(ESkillCategory::Talent, game.Row("TAL-04")));
    EXPECT_EQ(hero.healReceivedModify, 1.5f);
    twin->OnSkillEnd();
    // With both copies ended the modifier must be exactly 1 again: the bonus is taken back once,
    // not twice.
    hero.TalentSkillSlots()[1].skill->OnSkillEnd();
    EXPECT_EQ(hero.healReceivedModify, 1);

    // Neither damage from the hero's own hand nor damage without an attacker may slow the hero.
    // The null attacker also has to get through without an error in the log.
    game.HurtHero(1, &hero);
    game.HurtHero(1, nullptr);
    EXPECT_EQ(hero.attackSpeedModify, 1);

    // Once the talent has ended, a real attacker must keep its attack speed as well, which shows
    // that nothing is still listening for the damage.
    hero.TalentSkillSlots()[0].skill->OnSkillEnd();
    const Dummy& attacker = game.AddDummy(0, 5);
    game.HurtHero(1, attacker.body);
    EXPECT_EQ(attacker->attackSpeedModify, 1);
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST(ActiveSkill, ATalentAndTheUltimateInOneClipBothEnd) {
    TrainingGround game({.weapon = 2});
    PlayerControl& hero = game.Hero();
    const Dummy& dummy = game.AddDummy(-4, 5);
    const auto talent = hero.TalentSkillSlots()[0].skill;
    hero.ActivateWeaponSkill();
    game.Advance(0.2f);
    // The talent is pressed while the ultimate is still running, and again 0.1 seconds later while
    // the talent itself is being applied.
    for (int press = 0; press < 2; ++press) {
        hero.ActivateSkill(0);
        game.Advance(0.1f);
    }
    EXPECT_EQ(talent->EnemyHitCount, 1);
    EXPECT_EQ(dummy.hits.size(), 1u) << "the second press is refused";

    ASSERT_TRUE(game.RunUntil([&] { return !talent->IsApplying(); }, 1));
    // Almost the full 9 seconds are left at the moment the talent stops applying. The ultimate and
    // the weapon's attack must then end as well, or the hero would stay locked in them.
    EXPECT_NEAR(talent->GetCooldownRemainTime(), 9, 0.05f);
    game.Advance(0.6f);
    EXPECT_FALSE(hero.WeaponSkill()->IsApplying());
    EXPECT_FALSE(hero.CurrentWeapon()->IsAttacking());
}

TEST(ActiveSkill, FrostNovaRollsAgainForThoseWhomItsBlowMissed) {
    TrainingGround game({.hero = 2});
    const Dummy& dummy = game.AddDummy(0, 4);
    // The chance is first 0 and then 1, so the outcome is certain both times and needs no lucky
    // seed.
    for (const int chance : {0, 1}) {
        game.Rewrite<SkillData>(*game.Row("TAL-06"), [=](SkillData& record) {
            // The doubled braces are fmt's way of writing a single one, so a chance of 1 gives
            // {"elemental_effect_chance": 1}.
            record.effect = fmt::format(R"({{"elemental_effect_chance": {}}})", chance);
        });
        // The one shield absorbs the blow, so no hit is recorded in either round. The ice must
        // still take hold when the chance is 1, which shows that the effect does not depend on the
        // damage landing.
        dummy->shieldCount = 1;
        game.Hero().CheatResetSkill();
        game.Hero().ActivateSkill(0);
        game.Advance(0.2f);
        EXPECT_EQ(dummy->shieldCount, 0);
        EXPECT_EQ(dummy.Carries(EElement::Ice), chance == 1);
    }
    EXPECT_THAT(dummy.hits, IsEmpty());
}

TEST(AutoCastSkill, ReplacedInFlightItHarmsNobodyAndLeavesNothingBehind) {
    TrainingGround game;
    std::vector<const Dummy*> ring;
    // Dummies at different distances and sides give skills that need a target something to aim at.
    for (const Vector3& place : {Vector3(0, 0, 7), Vector3(2.5f, 0, 0), Vector3(-4, 0, -3)}) {
        ring.push_back(&game.AddDummy(place.x, place.z));
    }
    const auto damageDone = [&] {
        std::size_t hits = 0;
        for (const Dummy* dummy : ring) hits += dummy->hits.size();
        return hits;
    };

    // First while the pools still grow, in the middle of a fan, and then with everything fired.
    const std::vector<std::vector<std::string>> hands = {{"CBT-01", "CBT-02", "CBT-04", "CBT-08"},
                                                         {"CBT-03", "CBT-05", "CBT-06", "CBT-09"},
                                                         {"CBT-07", "CBT-10", "SYN-01", "SYN-02"}};
    const char* spares[] = {"EHC-02", "EHC-03", "EHC-04", "EHC-08"};
    for (const int framesAfterCast : {1, 9}) {
        for (const auto& hand : hands) {
            SCOPED_TRACE(testing::PrintToString(hand) + ", frames: " + std::to_string(framesAfterCast));
            for (std::size_t slot = 0; slot < hand.size(); ++slot) {
                const SkillRow row = game.Row(hand[slot], hand[slot].starts_with("SYN") ? 1 : 5);
                // Loading a skill takes time, so each slot is awaited before the next is filled.
                // Otherwise the reset below could miss a skill that arrives later.
                game.Await(game.Hero().SetSkillToSkillSlot(static_cast<int>(slot), row));
            }
            game.Hero().CheatResetSkill();
            game.Steps(framesAfterCast);
            // Without this check a hand that had fired nothing would pass all that follows.
            ASSERT_THAT(Scenes::FindAll<BaseProjectile>(), testing::Not(IsEmpty()));

            for (std::size_t slot = 0; slot < hand.size(); ++slot) game.Replace(hand[slot], spares[slot]);
            // The count is taken after the swap, so hits landed before it are allowed and only
            // later ones fail the test.
            const std::size_t before = damageDone();
            EXPECT_TRUE(game.RunUntil([] { return Scenes::FindAll<BaseProjectile>().empty(); }, 3));
            // Two more frames give a projectile that was still on its way from loading the chance
            // to show up after the scene looked empty.
            game.Frames(2);
            EXPECT_THAT(Scenes::FindAll<BaseProjectile>(), IsEmpty());
            EXPECT_EQ(damageDone(), before);
            EXPECT_EQ(game.Hero().shieldCount, 0);
        }
    }
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST(AutoCastSkill, ShieldsNeverOutnumberTheirAnchorsAndABrokenOneRegrows) {
    TrainingGround game;
    game.Rewrite<SkillData>(*game.Row("CBT-10"), [](SkillData& record) {
        // Nine shields are asked for, but only four may appear. The short cooldown lets a lost one
        // return within 0.2 seconds, and the 1 in value2 makes a single hit enough to break a
        // shield.
        record.effect = R"({"projectile_count": 9})";
        record.cooldown = 0.05f;
        record.value2 = 1;
    });
    game.Learn("CBT-10");
    game.Advance(1);
    const auto shields = Scenes::FindAll<Projectile::ShieldProjectile>();
    ASSERT_EQ(shields.size(), 4u);

    shields[1]->OnShieldHit();
    EXPECT_EQ(Scenes::FindAll<BaseProjectile>().size(), 3u);
    game.Advance(0.2f);
    EXPECT_EQ(Scenes::FindAll<BaseProjectile>().size(), 4u);
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST(AutoCastSkill, ShieldsAreDrawnOnTheirOrbitAroundAWalkingHero) {
    TrainingGround game;
    game.Learn("CBT-10");
    game.Advance(6);
    const auto shields = Scenes::FindAll<Projectile::ShieldProjectile>();
    ASSERT_FALSE(shields.empty());
    const auto offset = [&] { return shields[0]->GetNode()->Position() - game.Hero().GetNode()->Position(); };
    game.Hero().SetMoveDirection(kRight);
    // Several frames are compared, because the drawn position depends on where a frame falls
    // between two physics steps.
    for (int frame = 0; frame < 12; ++frame) {
        game.Frame();
        const Vector3 inPlay = offset();
        // Within this scope positions read as they are drawn, and it ends with each pass of the
        // loop. Hero and shield must be smoothed alike, or the shield would seem to drift from its
        // orbit while he walks.
        const StepSmoothing::Scope drawing;
        EXPECT_LT(glm::distance(offset(), inPlay), 1e-3f) << frame;
    }
}

TEST(AutoCastSkill, WithNobodyInReachItStaysReady) {
    TrainingGround game;
    // No dummy is added, so these skills find no target. After 1.1 seconds their first wait is
    // over, and they must still be ready: an attempt that finds nobody may not spend the cooldown.
    const Ref<BaseSkill> seekers[] = {game.Learn("CBT-06"), game.Learn("CBT-07"), game.Learn("CBT-09")};
    game.Advance(1.1f);
    for (const auto& skill : seekers) EXPECT_TRUE(skill->CanApplySkill()) << skill->SkillCode();
    EXPECT_EQ(seekers[0]->GetNode()->Find("Aura")->LocalScale().x, 3);
}

}  // namespace
