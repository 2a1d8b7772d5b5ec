/*
 * Tests the course of a level-up from experience to reward: when offers come, what they may hold,
 * and what each choice does to slots and stats. An offer appears about a second after it is
 * earned, pauses the battle, and ends when a reward has been applied to the hero. These tests
 * apply the reward by calling the hero directly, so they must also hide the dialog themselves.
 * Combat skills go into slots 4 to 7.
 */
#include <set>

#include "CharacterTest.h"
#include "battle/screens/LevelUpDialog.h"
#include "engine/scene/Scenes.h"
#include "skills/skills/BaseSkill.h"

namespace {

using namespace Engine;
using namespace Orbisvale;
using testing::Contains;
using testing::Not;
using testing::SizeIs;

class LevelUp : public CharacterTest {
protected:
    static SkillRow Row(std::string_view code, int level = 1) {
        return BattleController::ConfigManager().SkillDatas()->GetSkillByCodeLevel(code, level);
    }

    // Picks a free slot of the right kind by the code's prefix. For a skill that the hero already
    // owns, the slot given here does not matter: the owned one is raised where it is.
    void Learn(std::string_view code, int level) {
        game.Await(hero.SetSkillToSkillSlot(hero.GetEmptySkillSlot(code.starts_with("CBT")), Row(code, level)));
    }

    /// The full code of every skill in many offers.
    std::set<std::string> EverOffered() {
        std::set<std::string> codes;
        // Offers are drawn at random, so one draw proves little; over a hundred, a skill that can
        // be offered is all but certain to turn up.
        for (int draw = 0; draw < 100; ++draw) {
            for (const SkillRow& row : hero.DrawOffer().skills) codes.insert(row->FullSkillCode());
        }
        return codes;
    }

    static std::size_t OpenDialogs() { return Scenes::FindAll<UI::LevelUpDialog>().size(); }

    /// Takes a card of each offer that comes, until none has for a while, and yields their number.
    int TakeOffers() {
        int taken = 0;
        for (; game.RunUntil([] { return OpenDialogs() > 0; }, 1.5f); ++taken) {
            // Time to let a second dialog appear, if one were going to open on top of the first.
            game.Advance(1.2f);
            EXPECT_EQ(OpenDialogs(), 1u);
            EXPECT_EQ(Time::Scale(), 0);
            // Applying the reward ends the level-up, but a choice made past the dialog does not
            // close it, hence Hide. The frames after it let the dialog go, so that the loop does
            // not count it twice.
            hero.UpgradePlayerStat(ECharacterStats::Str);
            Scenes::FindAll<UI::LevelUpDialog>().at(0)->Hide();
            game.Frames(2);
        }
        return taken;
    }
};

TEST_F(LevelUp, LevelsAndBoostersAreOfferedOneAtATime) {
    hero.PickupBooster(1);
    // Level 1 takes 17 and level 2 takes 28, which leaves 5. Only the first level is granted at
    // once; the second waits until its turn. With the booster that makes three offers, each adding
    // 6 strength.
    hero.PickupXP(17 + 28 + 5);
    EXPECT_EQ(hero.Level(), 2);
    EXPECT_EQ(Time::Scale(), 1);

    EXPECT_EQ(TakeOffers(), 3);
    EXPECT_EQ(hero.Level(), 3);
    EXPECT_EQ(hero.Xp(), 5);
    EXPECT_EQ(hero.Strength(), 34 + 3 * 6);
    EXPECT_FALSE(hero.IsLevelingUp());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(LevelUp, TheCardsComeASecondLateWithTheBattlePausedAndTheCrowdPushedBack) {
    const auto near = game.SpawnEnemy("E01", {0, 0, 3});
    const auto far = game.SpawnEnemy("E01", {0, 0, 30});
    // Rooted, so that only the push can change their distance.
    for (const auto& enemy : {near, far}) enemy->SetMoveSpdModify(0);
    const auto distance = [&](const Ref<EnemyControl>& enemy) {
        return glm::distance(enemy->Position(), hero.Position());
    };

    hero.PickupXP(17);
    game.Advance(0.9f);
    EXPECT_EQ(OpenDialogs(), 0u);
    EXPECT_EQ(Time::Scale(), 1);
    ASSERT_TRUE(game.RunUntil([] { return OpenDialogs() > 0; }, 0.3f));
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_NEAR(distance(near), 3, 0.1f) << "the push waits out the pause";

    hero.UpgradePlayerStat(ECharacterStats::Str);
    Scenes::FindAll<UI::LevelUpDialog>().at(0)->Hide();
    game.Advance(0.6f);
    EXPECT_NEAR(distance(near), 3 + 4, 0.2f);
    EXPECT_NEAR(distance(far), 30, 0.1f) << "beyond the cells around the hero";
}

TEST_F(LevelUp, AnOfferIsDroppedWhenTheHeroDiesDuringItsWait) {
    hero.PickupXP(17);
    // Halfway through the wait of about a second, so the offer is already due but not yet shown.
    game.Advance(0.5f);
    hero.Suicide();
    EXPECT_EQ(TakeOffers(), 0);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(LevelUp, OffersHoldNewSkillsAndTheNextLevelOfOwnedOnes) {
    Learn("CBT-06", 2);
    Learn("EHC-04", 5);
    const LevelUpOffer early = hero.DrawOffer();
    // A set, to show that the three skills differ.
    EXPECT_THAT(std::set(early.skills.begin(), early.skills.end()), SizeIs(3));
    EXPECT_THAT(early.utilities, SizeIs(1));
    // The skill at level 2 is offered at level 3 and no longer at level 1, while the one at level
    // 5 is finished and does not start over.
    EXPECT_THAT(EverOffered(),
                testing::AllOf(SizeIs(17), Contains("CBT-06.3"), Not(Contains("CBT-06.1")), Not(Contains("EHC-04.1"))));

    const auto halo = hero.SkillSlots()[4].skill;
    for (const char* code : {"CBT-06", "CBT-01", "CBT-03", "CBT-07", "EHC-01", "EHC-02", "EHC-03"}) Learn(code, 5);
    EXPECT_EQ(hero.SkillSlots()[4].skill, halo) << "An upgrade keeps its slot and its object";
    // All combat slots are taken, yet offers still hold skills; these would have to replace an
    // owned one.
    EXPECT_EQ(hero.GetEmptySkillSlot(true), -1);
    EXPECT_THAT(EverOffered(), SizeIs(10));
    for (int draw = 0; draw < 30; ++draw) {
        const LevelUpOffer late = hero.DrawOffer();
        ASSERT_THAT(late.skills, SizeIs(2));
        ASSERT_THAT(late.utilities, testing::AllOf(SizeIs(2), Contains(ELevelUpUtilityOptions::Stats)));
    }
}

TEST_F(LevelUp, ASynergyTakesItsFirstSourcesPlaceUntilItIsReplaced) {
    const SkillRow synergy = Row("SYN-01");
    Learn("CBT-04", 4);
    Learn("CBT-02", 5);
    // Both sources must be at level 5, and one is still at 4.
    EXPECT_FALSE(hero.CanUpgradeToSynergySkill());
    Learn("CBT-04", 5);
    // Drawing does not use the synergy up: until it is taken it comes first, in addition to the
    // usual three.
    for (int again = 0; again < 2; ++again) {
        const LevelUpOffer offer = hero.DrawOffer();
        ASSERT_THAT(offer.skills, SizeIs(4));
        EXPECT_EQ(offer.skills[0], synergy);
    }

    game.Await(hero.TryUpgradeToSynergy(synergy->ID()));
    // IsOwningSkill yields the slot. The synergy sits in slot 5, which CBT-02 held, and CBT-04
    // stays in 4. While the synergy is owned, the source that it consumed is not offered.
    EXPECT_EQ(hero.IsOwningSkill("SYN-01"), 5);
    EXPECT_EQ(hero.IsOwningSkill("CBT-04"), 4);
    EXPECT_THAT(EverOffered(), testing::AllOf(Not(Contains("CBT-02.1")), Not(Contains("SYN-01.1"))));

    game.Await(hero.ReplaceSkill(Row("CBT-06"), synergy));
    EXPECT_EQ(hero.IsOwningSkill("CBT-06"), 5);
    // With the synergy gone its source may be learned again, from level 1.
    EXPECT_THAT(EverOffered(), Contains("CBT-02.1"));
}

TEST_F(LevelUp, ASynergyThatNamesNoSkillIsNotOffered) {
    Learn("CBT-04", 5);
    Learn("CBT-02", 5);
    // The lookup of the synergy's skill now fails, and the offer must leave it out rather than
    // carry a null row.
    for (const auto& synergy : BattleController::ConfigManager().SynergyDatas()) synergy->synergyCode = "99999";
    EXPECT_THAT(hero.DrawOffer().skills, testing::AllOf(SizeIs(3), testing::Each(testing::NotNull())));
}

TEST_F(LevelUp, ACardThatCannotBeAppliedStillEndsTheLevelUp) {
    // Functions rather than tasks, so that each call is made only once its own level-up is open.
    // None of these can be applied, yet each must end the level-up, or the hero would stay in it
    // for good.
    const std::function<Task<>()> picks[] = {
        [&] { return hero.SetSkillToSkillSlot(0, nullptr); },
        [&] { return hero.SetSkillToSkillSlot(8, Row("CBT-01")); },
        [&] { return hero.ReplaceSkill(Row("CBT-01"), Row("CBT-02")); },
        [&] { return hero.TryUpgradeToSynergy(Row("SYN-02")->ID()); },
        [&] { return hero.TryUpgradeToSynergy("99999"); },
    };
    for (const auto& pick : picks) {
        hero.CheatLevelUp();
        ASSERT_TRUE(game.RunUntil([] { return OpenDialogs() > 0; }, 2));
        game.Await(pick());
        EXPECT_FALSE(hero.IsLevelingUp()) << &pick - picks;
        Scenes::FindAll<UI::LevelUpDialog>().at(0)->Hide();
        game.Frames(2);
    }
    EXPECT_THAT(hero.SkillSlots(), testing::Each(testing::Field(&Skill::SkillSlot::skill, testing::IsFalse())));
}

TEST_F(LevelUp, StatCardsRaiseTheMaximumAndNeverTakeTheAttackIntervalToNothing) {
    hero.UpgradePlayerStat(ECharacterStats::Vit);
    EXPECT_EQ(hero.MaxHP(), 610);
    // The card raises the maximum from 540 but does not heal.
    EXPECT_EQ(hero.HP(), 540);
    for (int card = 0; card < 10; ++card) hero.UpgradePlayerStat(ECharacterStats::AtkSpd);
    // The interval shrinks with each card and stops at 0.1, as an interval of 0 would mean endless
    // attacks.
    EXPECT_EQ(hero.AtkSpd(), 0.1f);
    for (int card = 0; card < 5; ++card) hero.UpgradePlayerStat(ECharacterStats::UltiHaste);
    EXPECT_EQ(hero.GetUltiReductionRate(), 2);
    // Haste for the ultimate leaves that of the other skills alone.
    EXPECT_EQ(hero.GetSkillReductionRate(), 1);
}

}  // namespace
