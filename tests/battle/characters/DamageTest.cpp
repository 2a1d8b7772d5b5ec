/*
 * Tests what a hit does to health, shield, stun, movement and the battle's end, and how burns,
 * chills and speed changes run their course. Hits mostly go through Hit, which turns a refused hit
 * into -1, so a hit that lands for 0 can be told from one that never landed. Victims are rooted
 * dummies or the hero of a quiet battle, so that no other enemy disturbs the figures. Time passes
 * either through the harness, or through direct calls of UpdateCharacterEffects where only the
 * effects should move on. Damage and TimedEffects are two names for the same fixture.
 */
#include "CharacterTest.h"
#include "battle/screens/GameScreenViewModel.h"
#include "battle/weapons/BaseWeapon.h"
#include "engine/render/ParticleEffect.h"

namespace {

using namespace Engine;
using namespace Orbisvale;
using enum EDamageType;
using Damage = CharacterTest;
using TimedEffects = CharacterTest;

TEST_F(Damage, FollowsDefenceElementsCriticalHitsAndShields) {
    // Earth, with 150 hit points, 12 physical defence and none against magic.
    const auto brute = SpawnDummy("E03");
    // Defence comes off before the critical factor is applied: (62 - 12) * 2 = 100, where the
    // other order would give 112. The element also scales what defence leaves: 50 * 1.25 = 62.5
    // for Wind and 50 * 0.8 = 40 for Thunder. A purely magical hit ignores the critical figures,
    // while Both doubles to 124. A chance of 2 is above 1, so the roll cannot fail. Negative
    // damage lands and takes 0; it does not heal.
    const std::pair<DamageData, float> cases[] = {
        {{.attackDamage = 62}, 50},
        {{.attackDamage = 62, .damageType = Magic}, 62},
        {{.attackDamage = 62, .damageType = Both}, 62},
        {{.attackDamage = 62, .damageCritChance = 2, .damageCritFactor = 2}, 100},
        {{.attackDamage = 62, .damageType = Both, .damageCritChance = 2, .damageCritFactor = 2}, 124},
        {{.attackDamage = 62, .damageType = Magic, .damageCritChance = 2, .damageCritFactor = 2}, 62},
        {{.attackDamage = 62, .attackElement = EElement::Wind}, 62.5f},
        {{.attackDamage = 62, .attackElement = EElement::Thunder}, 40},
        {{.attackDamage = -5}, 0},
    };
    for (const auto& [hit, taken] : cases) {
        EXPECT_NEAR(Hit(*brute, hit), taken, 1e-3f) << "case " << &hit - &cases[0].first;
        // Far more than was lost, so this also shows that healing stops at the maximum. Without it
        // the hits would add up past 150 and kill the victim midway.
        brute->ReceiveHeal(1000);
        ASSERT_EQ(brute->HP(), 150);
    }

    std::string events;
    brute->OnCharacterLoseShield.Add([&] { events += "shield "; });
    brute->OnOtherCharacterAttack.Add([&](BaseCharacter*) { events += "attacked "; });
    // Each shield swallows one whole hit, which then counts as not landed (-1) and raises no
    // attack event. The third hit finds no shield left and takes its full 10.
    brute->shieldCount = 2;
    for (const float taken : {-1.0f, -1.0f, 10.0f})
        EXPECT_EQ(Hit(*brute, {.attackDamage = 10, .damageType = Magic}), taken);
    EXPECT_EQ(events, "shield shield attacked ");
}

// An evaded hit and a shielded one both cost no health, so the shield count is what tells them
// apart: it stays at 1 when the hit was evaded and drops to 0 when the hit got through to the
// shield.
TEST_F(Damage, OnlyAPlainPhysicalHitCanBeEvadedAndEvadingSparesTheShield) {
    while (hero.EvadeRate() < 1) hero.UpgradePlayerStat(ECharacterStats::EvaRate);
    // With a factor of 1 the second hit gains nothing from being critical and is still evaded;
    // with a factor of 2 it can no longer be.
    const std::pair<DamageData, bool> cases[] = {
        {{}, false},
        {{.damageCritChance = 2, .damageCritFactor = 1}, false},
        {{.damageCritChance = 2, .damageCritFactor = 2}, true},
        {{.canBeEvaded = false}, true},
        {{.damageType = Magic}, true},
        {{.damageType = Both}, true},
    };
    for (auto [hit, lands] : cases) {
        // Renewed for every case, as a hit that lands uses it up.
        hero.shieldCount = 1;
        hero.TakeDamage(hit);
        EXPECT_EQ(hero.shieldCount, lands ? 0 : 1);
    }
}

TEST_F(Damage, AHitStunsAnEnemyAndCutsItsAttackButNeverTheHeros) {
    hero.isDisabled = true;
    const auto imp = game.SpawnEnemy("E01", {1.5f, 0, 0});
    // The hits below must fall in the middle of an attack, or there would be nothing to cut short.
    ASSERT_TRUE(game.RunUntil([&] { return imp->CurrentWeapon()->IsAttacking(); }, 3));

    Hit(*imp, {.attackDamage = 1, .canDisruptAttack = false});
    game.Frames(2);
    EXPECT_TRUE(imp->CurrentWeapon()->IsAttacking());
    EXPECT_FALSE(imp->isDisabled);

    Hit(*imp, {.attackDamage = 1});
    game.Frames(2);
    EXPECT_FALSE(imp->CurrentWeapon()->IsAttacking());
    EXPECT_TRUE(imp->isDisabled);
    // The stun is short: it has worn off 0.3 s after the two frames above.
    game.Advance(0.3f);
    EXPECT_FALSE(imp->isDisabled);
    // Long enough for the cut attack to have reached its strike, had it gone on.
    game.Advance(0.6f);
    EXPECT_EQ(hero.HP(), hero.MaxHP()) << "The clip that was cut must not strike";

    // Cleared before the hit, so that a flag seen afterwards could only come from the hit itself.
    hero.isDisabled = false;
    Hit(hero, {.attackDamage = 1, .damageType = Magic});
    game.Frames(2);
    EXPECT_FALSE(hero.isDisabled);
}

TEST_F(Damage, APushCoversNearlyTheSameWayAtAnyFrameRate) {
    for (const int framesPerSecond : {60, 30, 144}) {
        hero.GetNode()->SetPosition({0, 1.05f, 0});
        hero.PushCharBy({0, 3, 4});
        EXPECT_TRUE(hero.isDisabled);
        for (int frame = 0; frame < framesPerSecond * 0.6; ++frame)
            game.Frame(1.0f / static_cast<float>(framesPerSecond));
        EXPECT_NEAR(hero.Position().z, 4, framesPerSecond == 60 ? 0.02f : 0.25f) << framesPerSecond;
        EXPECT_NEAR(hero.Position().y, 1.05f, 0.05f);
        EXPECT_FALSE(hero.isDisabled);
    }
}

TEST_F(Damage, WalkingIntoAnEnemyHurtsOnceASecond) {
    const auto brute = game.SpawnEnemy("E03", {0, 0, 1.6f});
    // Disabled and unhurt, the brute can only be an obstacle, so the health that the hero loses
    // comes from the contact alone.
    brute->isDisabled = true;
    brute->canBeDamaged = false;
    // 6.5 * 50 / 64, or about 5.08 for each contact.
    const float contact = 0.25f * 26 * 50 / (50 + 14);
    hero.SetMoveDirection(kForward);
    game.Advance(0.9f);
    EXPECT_NEAR(hero.MaxHP() - hero.HP(), contact, 1e-3f);
    // The contact leaves the hero out of reach of other hits for a while as well; a magical hit is
    // used because it cannot be evaded.
    EXPECT_EQ(Hit(hero, {.attackDamage = 10, .damageType = Magic}), -1);
    // 1.4 s in all, which takes in the second contact but not a third.
    game.Advance(0.5f);
    EXPECT_NEAR(hero.MaxHP() - hero.HP(), 2 * contact, 1e-3f);
}

// The damage is far above the hero's health, yet health stops at 0. The reason for the death is
// the attacker's code. Afterwards neither movement nor a healing pickup has any effect, so nothing
// can revive the hero by accident.
TEST_F(Damage, TheHerosDeathNamesTheKillerAndEndsTheBattle) {
    Hit(hero, {.attacker = SpawnDummy("E02"), .attackDamage = 1e6f, .damageType = Magic});
    EXPECT_TRUE(hero.IsDeath());
    EXPECT_EQ(hero.HP(), 0);
    EXPECT_EQ(battle.GameViewModel()->DeathReason, "E02");
    EXPECT_TRUE(battle.IsGameOver);

    hero.SetMoveDirection(kForward);
    hero.PickupItem("3", 50, EPickupType::HP);
    EXPECT_EQ(hero.MoveDirection(), kZero);
    EXPECT_EQ(hero.HP(), 0);
}

TEST_F(TimedEffects, FireBurnsAndIceChillsOneAtATime) {
    const auto brute = SpawnDummy("E03");
    // Steps the effects by hand, one fixed step per call, so the battle itself stands still in the
    // meantime.
    const auto run = [&](float seconds) {
        for (int step = 0; step < RoundToInt(seconds / Time::kFixedDelta); ++step) brute->UpdateCharacterEffects();
    };

    brute->TakeElementEffect(EElement::Thunder);
    EXPECT_FALSE(brute->CurrentElementalEffect());

    // A burn takes 0.3 of the victim's intelligence of 50, each second for 4 s.
    brute->TakeElementEffect(EElement::Fire);
    // Refused, because the burn is still running: a second effect does not replace the first.
    brute->TakeElementEffectWithoutResist(EElement::Ice);
    run(0.9f);
    EXPECT_EQ(brute->HP(), 150);
    // 2.2 s into the burn two ticks of 0.3 * 50 = 15 have fallen, so 150 becomes 120.
    run(1.3f);
    EXPECT_FLOAT_EQ(brute->HP(), 120);
    EXPECT_FALSE(brute->isDisabled);
    // Burning halves healing, so 10 restores only 5. The factor must return to 1 when the burn
    // ends.
    brute->ReceiveHeal(10);
    EXPECT_FLOAT_EQ(brute->HP(), 125);
    run(2);
    EXPECT_FALSE(brute->CurrentElementalEffect());
    EXPECT_EQ(brute->healReceivedModify, 1);

    brute->AddElementalResistBonus(EElement::Ice, 100);
    int landed = 0;
    // Resistance works twice. It halves the duration, so a chill is still there at 1.9 s and gone
    // by 2.1 s, and it lets only about half of the attempts take hold. With 200 tries the spread
    // is about 7, so a margin of 25 rarely fails by chance.
    for (int attempt = 0; attempt < 200; ++attempt) {
        brute->TakeElementEffect(EElement::Ice);
        run(1.9f);
        landed += brute->damageReceivedModify == 1.25f;
        run(0.2f);
        ASSERT_EQ(brute->damageReceivedModify, 1) << "Resistance of 100 halves the 4 s";
    }
    EXPECT_NEAR(landed, 100, 25);
    // Taking away more than was given leaves the rate at 0, not below it.
    brute->RemoveElementalResistBonus(EElement::Ice, 150);
    EXPECT_EQ(brute->ElementReductionRate(EElement::Ice), 0);
}

TEST_F(TimedEffects, FlamesLitByTheKillingBlowGoWithTheBody) {
    const auto imp = SpawnDummy("E01");
    const auto flames = imp->GetNode()->Find("Effects/Burn")->GetComponent<ParticleEffect>();
    // The kill comes first, so the effect is given to a character that is already dead; the flames
    // still light and must then go out by themselves.
    game.Kill(*imp);
    imp->TakeElementEffectWithoutResist(EElement::Fire);
    EXPECT_TRUE(flames->IsEmitting());
    game.Advance(1.5f);
    EXPECT_FALSE(flames->IsEmitting());
}

// Changes are told apart by their amount. The second 0.5 renews the first, so the sum is 0.75 and
// not 1.25, and the renewed one lasts its own 0.4 s. The speed goes from 6 * 1.75 = 10.5 to 9 once
// the 0.25 has run out, and then back to 6. The strength effect leaves Strength at 34 throughout.
TEST_F(TimedEffects, TheSameSpeedChangeRenewsAndDifferentOnesAddUp) {
    hero.ReceiveStatEffect(ECharacterStats::MoveSpd, 0.5f, 0.1f);
    hero.ReceiveStatEffect(ECharacterStats::MoveSpd, 0.25f, 0.2f);
    hero.ReceiveStatEffect(ECharacterStats::MoveSpd, 0.5f, 0.4f);
    hero.ReceiveStatEffect(ECharacterStats::Str, 9, 0.4f);
    for (const float factor : {1.75f, 1.5f, 1.0f}) {
        EXPECT_EQ(hero.MoveSpeed(), 6 * factor);
        EXPECT_EQ(hero.Strength(), 34);
        game.Steps(15);
    }
}

}  // namespace
