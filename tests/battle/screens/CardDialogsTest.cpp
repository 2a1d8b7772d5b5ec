/*
 * Tests the dialogs of a level-up as the player meets them: what the cards show, how keys, pad and
 * taps choose, and that each offer gives one reward and ends once. Offer starts a real level-up
 * and swaps its cards for known ones, the test then acts through the UI, and
 * ExpectLevelUpEndedOnce checks the outcome in the log and the scene. Keys choose nothing while a
 * dialog is opening, so tests wait out that time first unless the opening itself is under test.
 * The battle stands still while an offer is open.
 */
#include <cmath>

#include "ScreenTest.h"
#include "battle/screens/LevelUpDialog.h"
#include "battle/screens/LevelUp_SkillItem.h"
#include "battle/screens/ReplaceSkillDialog.h"
#include "engine/scene/Scenes.h"
#include "framework/ui/UIService.h"

using namespace Engine;
using namespace Orbisvale;
using namespace testing;
using enum ELevelUpUtilityOptions;
using UI::LevelUp_SkillItem;

namespace {

class CardDialogs : public ScreenTest {
protected:
    static constexpr float kOpeningSeconds = 0.35f;

    /// A real level-up, whose cards are then swapped for these.
    void Offer(std::vector<SkillRow> skills, std::vector<ELevelUpUtilityOptions> utilities = {}) {
        // The level-up has to be genuine, since the checks at its end look at the hero's state as
        // well as at the dialog.
        Hero().CheatLevelUp();
        dialog = ui.Wait("LevelUpDialog")->GetComponent<UI::LevelUpDialog>();
        dialog->SetupOptions(std::move(skills), std::move(utilities));
        // Shows the dialog again with the new cards; the task is left to run by itself, and the
        // time below covers it.
        dialog->Show().Forget();
        // Past the opening, in which keys choose nothing.
        game.Advance(kOpeningSeconds);
        // Drops the lines written so far, so that the count in ExpectLevelUpEndedOnce covers this
        // offer alone.
        game.log.clear();
    }

    /// Until its keys choose.
    void WaitUntilOpen(std::string_view target) {
        ui.Wait(target);
        game.Advance(kOpeningSeconds);
    }

    void FillCombatSlots() {
        // Slots 4 to 7 are the ones for combat skills. With all of them taken, a new one can only
        // come in by replacing another.
        int slot = 4;
        for (const char* code : {"CBT-01", "CBT-03", "CBT-05", "CBT-08"}) Give(slot++, code);
    }

    /// Each end of a level-up looks at the experience that is left over.
    void ExpectLevelUpEndedOnce() {
        game.Advance(0.5f);
        // Exactly one such line: none would mean that the level-up never ended, and two that it
        // ended twice.
        EXPECT_EQ(
            std::ranges::count_if(game.log, [](const auto& line) { return line.text.starts_with("Picked up 0"); }), 1);
        EXPECT_FALSE(Hero().IsLevelingUp());
        // Inactive dialogs are searched too, so one that was merely hidden and left behind also
        // fails.
        EXPECT_FALSE(Scenes::FindFirst<UI::CardDialog>(ESearch::IncludeInactive));
        EXPECT_TRUE(IsRunning());
    }

    // The marker is a child of the highlighted card, so its parent's name tells which card that
    // is.
    static std::string Highlighted() { return UIDriver::Find("Selected")->Parent()->name; }

    Engine::Ref<UI::LevelUpDialog> dialog;
};

TEST_F(CardDialogs, CardsShowTheirSkillsBadgesAndFigures) {
    Offer({Row("CBT-02"), Row("CBT-01", 2), Row("EHC-01", 5)}, {Heal, Stats});

    EXPECT_THAT(TextsOf("Card1"),
                ElementsAre("TECHNIQUES", "NEW", "Firebolt", "Fire", "Magic", "Projectile", "Aim",
                            Row("CBT-02")->Description(), "Cooldown: 2.00", "Max enemy can hit: 1", "Range: 16.00",
                            "Projectile Count: 1", "Projectile Speed: 18.00", "Synergy"));
    // The level takes the place of NEW on an owned skill's next level, and level 5 shows MAX
    // instead.
    EXPECT_THAT(TextsOf("Card2"), AllOf(Contains("2"), Not(Contains("NEW")), Not(Contains("MAX"))));
    EXPECT_THAT(TextsOf("Card3"), AllOf(IsSupersetOf({"ENHANCER", "MAX"}), Not(Contains("Synergy"))));
    EXPECT_TRUE(UIDriver::Find("Card3/TopLevel"));
    EXPECT_FALSE(UIDriver::Find("Card2/TopLevel"));
    // Healing gives 30 % of the maximum, rounded down: a maximum of 545 would show 163.
    EXPECT_THAT(TextsOf("Card4"),
                ElementsAre("EXTRA", "Restore health", "Heal",
                            fmt::format("Heal {} health points.", std::floor(Hero().MaxHP() * 0.3f))));
    EXPECT_THAT(TextsOf("Card5"), ElementsAre("EXTRA", MatchesRegex("[A-Z][a-z ]+"), StartsWith("Stats:"),
                                              MatchesRegex("Increase .* by [0-9.]+ points.")));
    EXPECT_THAT(TextsOf("Header"), IsSupersetOf({std::string("LV: 2"), fmt::format("{0}/{0} (+0)", Hero().MaxHP())}));
}

// The key decides the format: two decimals for a scale, grouped thousands for a count. Text that
// is no number, and a key without a format of its own, come through unchanged.
TEST(SkillCard, FormatsEffectValuesByKey) {
    const std::array<const char*, 3> cases[] = {{"scale", "1.5", "1.50"},
                                                {"projectile_count", "1200", "1,200"},
                                                {"blast_range", "wide", "wide"},
                                                {"angle", "1.5", "1.5"}};
    for (const auto& [key, value, text] : cases) EXPECT_EQ(LevelUp_SkillItem::FormatSkillEffectValue(key, value), text);
}

TEST_F(CardDialogs, KeysWalkTheShownCardsAndPickOne) {
    // Owned at level 1, which makes the third card an upgrade.
    Give(4, "CBT-02");
    Offer({Row("EHC-01"), Row("CBT-01"), Row("CBT-02", 2)});
    EXPECT_EQ(Highlighted(), "Card1");

    // Left from the first card wraps round to the last, and below Right from the last wraps to the
    // first.
    Step(EKey::Left);
    EXPECT_EQ(Highlighted(), "Card3");
    ui.Key(EKey::Left);
    EXPECT_EQ(Highlighted(), "Card2") << "a quick second press counts too";
    Step(EKey::PadRight);
    EXPECT_EQ(Highlighted(), "Card3");
    Step(EKey::PadRight);
    EXPECT_EQ(Highlighted(), "Card1");
    ui.Key(EKey::Escape);
    EXPECT_EQ(Time::Scale(), 0) << "an offer cannot be waved away";

    // Back to Card3, the upgrade. It raises the skill in slot 4, so slot 5 has to stay empty.
    Step(EKey::Left);
    ui.Key(EKey::PadSouth);
    ExpectLevelUpEndedOnce();
    EXPECT_EQ(Hero().SkillSlots()[4].skill->CurrentLevel(), 2);
    EXPECT_EQ(CodeInSlot(5), "");
    EXPECT_THAT(TextsOf("Mobile/Techniques/Slot4/Skill/Badge"), ElementsAre("2"));
    // The press that picked the card must not also reach the battle and use up the ultimate.
    EXPECT_TRUE(Hero().WeaponSkill()->CanApplySkill()) << "the same button is the ultimate's";
}

TEST_F(CardDialogs, EveryPressWithinOneFrameMovesOneCardAndAHeldKeyRepeatsAtAPace) {
    Offer({Row("EHC-01"), Row("CBT-01"), Row("CBT-03")}, {Heal, Stats});
    // Presses are counted, not just noticed: three in one frame go from Card1 to Card4.
    ui.Keys({.key = EKey::Right}, 3);
    EXPECT_EQ(Highlighted(), "Card4");
    ui.Keys({.key = EKey::Left}, 2);
    EXPECT_EQ(Highlighted(), "Card2");

    // Held down: one card at once, then none until the repeat's delay, then at most one each 0.2 s.
    ui.Send(KeyInput{EKey::Right});
    EXPECT_EQ(Highlighted(), "Card3");
    game.Advance(0.3f);
    EXPECT_EQ(Highlighted(), "Card3");
    game.Advance(0.2f);
    EXPECT_EQ(Highlighted(), "Card4") << "the repeats after the delay come faster than the pace";
    game.Advance(0.45f);
    // Card4 to Card5, then round to Card1.
    EXPECT_EQ(Highlighted(), "Card1") << "two more steps by 0.95 s";
    ui.Send(KeyInput{EKey::Right, false});
    // A full second without a step shows that the release ended the repeating.
    game.Advance(1);
    EXPECT_EQ(Highlighted(), "Card1");
}

TEST_F(CardDialogs, EnterPicksTheCardThatTabFocused) {
    // Leaves a fifth of the health, so that the 30 % is not cut off at the maximum.
    Hurt(Hero().MaxHP() * 0.8f);
    const float hurt = Hero().HP();
    Offer({}, {Stats, Heal});
    ui.Key(EKey::Tab);
    // Tab moves the UI's focus, and Enter must press the focused card, here Heal, and not give the
    // strength or other stat of the first.
    EXPECT_EQ(Shared<UISystem>().Focused(), UIDriver::Find("Card2")->GetComponent<LevelUp_SkillItem>()->BtnBase());
    ui.Key(EKey::Enter);
    ExpectLevelUpEndedOnce();
    EXPECT_EQ(Hero().HP(), hurt + std::floor(Hero().MaxHP() * 0.3f));
}

TEST_F(CardDialogs, AnOfferGivesOneRewardAndEndsOnceHoweverItCloses) {
    const float strength = Hero().Strength();
    Hurt(Hero().MaxHP() * 0.8f);
    const float hurt = Hero().HP();

    // The skill takes a few frames to load, in which the other cards can still be tapped.
    Offer({Row("CBT-01"), Row("CBT-03")}, {Heal});
    // All three choices come before a frame has passed. Only the first may count: the second skill
    // finds no place in slot 5, and the heal leaves the health as it was.
    for (const char* code : {"CBT-01", "CBT-03"}) dialog->OnSkillOptionClicked(Row(code)->ID());
    dialog->OnUtilityOptionClicked("Heal");
    ExpectLevelUpEndedOnce();
    EXPECT_THAT((std::array{CodeInSlot(4), CodeInSlot(5)}), ElementsAre("CBT-01", ""));
    EXPECT_EQ(Hero().HP(), hurt);

    Offer({}, {Heal, Stats});
    for (const char* option : {"Stats:str", "Stats:Str", "Heal"}) dialog->OnUtilityOptionClicked(option);
    ExpectLevelUpEndedOnce();
    EXPECT_EQ(Hero().Strength(), strength + Hero().HeroData()->Str_Add());

    Offer({}, {Heal});
    ui.Tap("Heal");
    ExpectLevelUpEndedOnce();
    EXPECT_EQ(Hero().HP(), hurt + std::floor(Hero().MaxHP() * 0.3f));

    Offer({Row("CBT-03")});
    // An unknown choice gives nothing but still closes the offer, so the battle does not stay
    // paused.
    dialog->OnSkillOptionClicked("not on offer");
    ExpectLevelUpEndedOnce();
    EXPECT_EQ(CodeInSlot(5), "");
}

TEST(FirstOffer, PausingOrResumingWhileItsDialogLoadsComesToNothing) {
    for (const auto press : {&BattleController::PauseGame, &BattleController::UnpauseGame}) {
        // A new battle for each press, because the test is about a dialog that has yet to load for
        // the first time.
        BattleHarness game({.quiet = true});
        UIDriver ui(game);
        game.Hero().CheatLevelUp();
        // Time stops before the dialog exists. The press has to fall into that gap, and the next
        // line makes sure that it does.
        ASSERT_TRUE(game.RunUntil([] { return Time::Scale() == 0; }));
        ASSERT_FALSE(UIDriver::Find("LevelUpDialog"));
        std::invoke(press, game.Battle(), /*updateUINeeded=*/true);
        ui.Wait("LevelUpDialog");
        game.Advance(0.2f);
        // Resuming must not start the battle behind the cards, and pausing must not leave a pause
        // of its own once the card is taken.
        EXPECT_EQ(Time::Scale(), 0);

        ui.Tap("Card1");
        game.Advance(0.2f);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FALSE(UIDriver::Find("PausePopup"));
    }
}

TEST_F(CardDialogs, AKeyOrButtonPressedAsTheCardsAppearChoosesNothing) {
    for (const EKey key : {EKey::PadSouth, EKey::Enter}) {
        Hero().CheatLevelUp();
        ui.Wait("LevelUpDialog");
        ui.Key(key);
        // Well short of the 0.35 s of the opening.
        game.Advance(0.1f);
        EXPECT_TRUE(UIDriver::Find("LevelUpDialog")) << EnumName(key);
        EXPECT_EQ(Time::Scale(), 0);

        game.Advance(kOpeningSeconds);
        game.log.clear();
        // The same key now picks a card, so it was the moment and not the key that was refused
        // before.
        ui.Key(key);
        ExpectLevelUpEndedOnce();
    }
}

TEST_F(CardDialogs, TheUltimateFiresFromAPressJustBeforeTheCards) {
    ASSERT_TRUE(Hero().WeaponSkill()->CanApplySkill());
    Hero().CheatLevelUp();
    // Time has stopped but there are no cards yet, so the press still belongs to the battle. It
    // must fire the ultimate and must not be carried over to the cards.
    ASSERT_TRUE(game.RunUntil([] { return Time::Scale() == 0; }));
    ASSERT_FALSE(UIDriver::Find("LevelUpDialog"));
    ui.Key(EKey::PadSouth);
    ui.Wait("LevelUpDialog");
    game.Advance(0.5f);
    EXPECT_TRUE(UIDriver::Find("LevelUpDialog")) << "no card was chosen";
    EXPECT_FALSE(Hero().WeaponSkill()->CanApplySkill()) << "the ultimate fired";
}

TEST_F(CardDialogs, HintsNameTheButtonsOfThePadWhileItIsInUse) {
    Offer({Row("CBT-01")}, {Heal});
    const auto shown = [] {
        return std::array{TextsOf("Hint"), TextsOf("WeaponIcon/Skill/Badge"), TextsOf("Talent1Icon/Skill/Badge")};
    };
    // Kept as the wording for keyboard and pointer, to compare with after the pad has been used.
    const auto keys = shown();
    EXPECT_THAT(keys[0], ElementsAre("Tap a card, or choose with the arrows and press Enter"));
    EXPECT_THAT(keys[1], ElementsAre("Space"));

    // The hints follow the device that was used last: a pad button changes them, a key changes
    // them back, and so do the stick and then the tap.
    Step(EKey::PadRight);
    EXPECT_THAT(shown(), ElementsAre(ElementsAre("Tap a card, or choose with the D-pad and press A"), ElementsAre("A"),
                                     ElementsAre("X")));
    Step(EKey::Left);
    EXPECT_EQ(shown(), keys);
    ui.Send(StickInput{EStick::LeftStick, {0.9f, 0}});
    EXPECT_THAT(shown()[1], ElementsAre("A")) << "the stick is the pad's too";
    ui.Tap("Heal");
    EXPECT_EQ(TextsOf("WeaponIcon/Skill/Badge"), keys[1]);
}

TEST_F(CardDialogs, TheReplacementSaysHowToChooseAndGoBackInTheWordsOfTheDeviceInUse) {
    // Only with a full row does tapping a new combat skill lead to the replacement dialog.
    FillCombatSlots();
    Offer({Row("CBT-02")});
    ui.Tap("Firebolt");
    ui.Wait("ReplaceSkillDialog");
    game.Advance(kOpeningSeconds);
    EXPECT_THAT(TextsOf("KeyHint"),
                ElementsAre("Tap a card, or choose with the arrows and press Enter; Escape goes back"));
    Step(EKey::PadRight);
    EXPECT_THAT(TextsOf("KeyHint"), ElementsAre("Tap a card, or choose with the D-pad and press A; B goes back"));
}

TEST_F(CardDialogs, StatCardsDifferAndRunOut) {
    // A reference to the hero's own growth figures, so these changes decide which stat cards can
    // be made. A stat that would grow by 0 is not offered.
    HeroData& growth = *Hero().HeroData()->HeroData();
    for (float* add :
         {&growth.intelligenceAdd, &growth.criticalRateAdd, &growth.attackSpeedAdd, &growth.vitalityAdd,
          &growth.evadeRateAdd, &growth.movementSpeedAdd, &growth.criticalFactorAdd, &growth.physicalDefenseAdd,
          &growth.magicalDefenseAdd, &growth.collectionRangeAdd, &growth.ultimateHasteAdd}) {
        *add = 0;
    }
    growth.strengthAdd = 4;
    growth.skillHasteAdd = 0.25f;
    // Three stat cards are asked for, but only strength and skill haste are left to fill them.
    Offer({}, {Stats, Stats, Stats, Heal});

    EXPECT_THAT(UIDriver::Texts(), IsSupersetOf({"Stats:Str", "Increase strength by 4 points.", "Stats:SkillHaste",
                                                 "Increase skill haste by 0.25 points."}));
    EXPECT_FALSE(UIDriver::Find("Card3"));
    // Two steps lead from Card1 over Card2 to Card4, as the empty third place is skipped.
    Step(EKey::Right);
    Step(EKey::Right);
    EXPECT_EQ(Highlighted(), "Card4");
}

TEST_F(CardDialogs, AFullRowAsksWhatToReplaceAndHasAWayBack) {
    FillCombatSlots();
    Offer({Row("CBT-02"), Row("CBT-04")});

    ui.Tap("Firebolt");
    ui.Wait("YOUR SKILL LIST IS MAX. PLEASE REPLACE 1 OF YOUR COMBAT SKILL!");
    // Sent while the replacement is still opening, when it may not yet go back.
    ui.Key(EKey::Escape);
    EXPECT_TRUE(UIDriver::Find("ReplaceSkillDialog")) << "Escape as it opens goes nowhere";
    game.Advance(kOpeningSeconds);
    EXPECT_FALSE(UIDriver::Find("LevelUpDialog"));
    EXPECT_THAT(TextsOf("Card2"), AllOf(IsSupersetOf({"Ice Lance", "1"}), Not(Contains("NEW"))));
    // Going back brings the same offer up again, with the battle still paused and no reward given.
    Step(EKey::Escape);
    EXPECT_TRUE(UIDriver::CanTap("Firebolt"));
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(Hero().IsLevelingUp());

    Step(EKey::Right);
    ui.Key(EKey::Enter);
    WaitUntilOpen("ReplaceSkillDialog");
    // From the first card round to the last, which stands for slot 7, so CBT-08 is the one that
    // gives way to CBT-04.
    Step(EKey::Left);
    // Going back in the frame of the pick would leave the offer open for a second reward.
    for (const EKey key : {EKey::Enter, EKey::Escape}) Shared<Input>().Feed(KeyInput{.key = key});
    ExpectLevelUpEndedOnce();
    EXPECT_THAT((std::array{CodeInSlot(4), CodeInSlot(5), CodeInSlot(6), CodeInSlot(7)}),
                ElementsAre("CBT-01", "CBT-03", "CBT-05", "CBT-04"));
}

TEST_F(CardDialogs, ASynergyTakesItsSourcesSlot) {
    Give(4, "CBT-04", 5);
    Give(5, "CBT-02", 5);
    Hero().CheatLevelUp();
    // With both sources at level 5 a genuine offer holds the synergy, so no cards need to be
    // swapped in.
    ui.Wait("Meteor Volley");
    // This test does not go through Offer, so it has to clear the log itself before the count.
    game.log.clear();
    ui.Tap("Meteor Volley");
    ExpectLevelUpEndedOnce();
    // Slot 5 held CBT-02; the synergy goes there without asking what to replace.
    EXPECT_EQ(CodeInSlot(5), "SYN-01");
}

}  // namespace
