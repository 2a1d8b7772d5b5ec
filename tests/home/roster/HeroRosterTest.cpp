/*
 * Walks through the hero roster with taps: choosing and enrolling a hero, its stats and talents,
 * and its weapons. Replies are scripted or delayed before the tap that causes the request, and a
 * scripted one serves a single request, after which the server answers for itself. The fixture's
 * helpers read the result from the nodes on screen, so the tests compare what the player sees
 * rather than the stored roster.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "framework/ui/Loading.h"
#include "framework/ui/UIButtonBase.h"
#include "home/HomeServices.h"
#include "home/roster/HeroRosterScreen.h"
#include "home/roster/RosterContent.h"
#include "support/game/MenuHarness.h"

using namespace testing;

namespace {

struct Roster : Test {
    /// The name on the card or tile that shows that mark.
    static std::string Marked(std::string_view mark) {
        // Goes from the mark up to its parent and down again to the name. Without a mark the
        // result is empty, so a comparison fails with a readable message.
        const auto node = UIDriver::Find(mark);
        return node ? node->Parent()->FindDescendant("Name")->GetComponent<Engine::Label>()->GetText() : "";
    }

    // Follows the order of the children, so a comparison checks the order on screen as well. Each
    // child needs a "Value" label.
    static std::vector<std::string> Values(std::string_view group) {
        std::vector<std::string> values;
        for (const auto& cell : UIDriver::Find(group)->Children()) {
            values.push_back(cell->Find("Value")->GetComponent<Engine::Label>()->GetText());
        }
        return values;
    }

    static bool CanEquip() {
        return UIDriver::Find("WeaponPart/Equip")->GetComponent<Tovrin::UIButtonBase>()->IsInteractable();
    }

    void OpenDetails() {
        game.OpenScreen<HeroRosterScreen>();
        game.Tap("Details");
    }

    MenuHarness game{{.ownsEverything = true}};
};

TEST_F(Roster, ATapMovesTheHighlightAndOnlyEnrollingMovesTheMark) {
    game.OpenScreen<HeroRosterScreen>();
    EXPECT_EQ(game.TextOf("SelectedName"), "Kaela");
    game.Tap("Bram");
    // The brackets show that the chosen hero is not the enrolled one; they go once enrolling
    // succeeds.
    EXPECT_EQ(game.TextOf("SelectedName"), "[Bram]");
    EXPECT_EQ(Marked("Selected"), "Bram");

    // The refusal must leave the mark with Kaela. The second Enroll gets the server's own reply
    // and moves it.
    game.Script("PUT", "rooster/hero", 409, R"({"statusCode":409,"message":"Not now"})");
    game.Tap("Enroll");
    game.Tap("OK");
    EXPECT_EQ(Marked("HeroCard/Enrolled"), "Kaela");

    game.Tap("Enroll");
    EXPECT_EQ(game.TextOf("SelectedName"), "Bram");
    EXPECT_EQ(Marked("HeroCard/Enrolled"), "Bram");
    EXPECT_EQ(Marked("Selected"), "Bram");
    // One card per configured hero, so neither attempt has added or dropped any.
    EXPECT_EQ(UIDriver::Find("Cards/Viewport/Content")->ChildCount(),
              std::ssize(HomeServices::Config().HeroDatas()->Datas()));
}

// When the roster cannot be fetched, the screen gives way to home instead of staying open and
// empty.
TEST_F(Roster, WithoutARosterThePlayerLandsAtHome) {
    game.Script("GET", "rooster", 0);
    game.OpenScreen<HeroRosterScreen>();
    game.ui.Wait("HomeScreen");
    game.ui.WaitUntilGone("HeroRosterScreen");
}

TEST_F(Roster, NoEquippedHeroAndNoDetailsLeaveItUsable) {
    // With null for a roster no hero is equipped and none is selected, so Enroll and Details have
    // nothing to ask for.
    game.ScriptData("GET", "rooster", "null");
    game.OpenScreen<HeroRosterScreen>();
    // Empties the log, so that the check below sees just the two taps.
    game.TakePaths();
    game.Tap("Enroll");
    game.Tap("Details");
    EXPECT_THAT(game.TakePaths(), IsEmpty());

    game.Tap("Vesper");
    // The HTTP status is a success while the body reports 404; the body decides, and an error
    // dialog appears.
    game.Script("GET", "heroes/*", 200, R"({"statusCode":404,"message":"No such hero"})");
    game.Tap("Details");
    game.Tap("OK");
    EXPECT_FALSE(Tovrin::Loading::IsVisible());
    game.ui.Key(Engine::EKey::Escape);
    game.Tap("Details");
    game.Tap("Weapon");
    EXPECT_EQ(game.TextOf("HeroName"), "Vesper");
    EXPECT_TRUE(UIDriver::Find("Galewing"));
    EXPECT_EQ(Engine::Log::ExceptionCount(), 0);
}

TEST_F(Roster, TheElevenStatsStandUnderTheirCaptions) {
    // Nearly every stat has a value of its own place, so two that were swapped would show. The
    // other two test small fractions and the grouping of thousands. The level and the element are
    // no part of the eleven.
    game.ScriptData("GET", "heroes/*",
                    R"({"level":3,"elementId":104,"strength":1,"intelligence":2,"criticalRate":0.05,"criticalFactor":4,
        "attackSpeed":5,"vitality":100000.25,"movementSpeed":7,"evadeRate":8,"collectionRange":9,"skillHaste":10,"ultimateHaste":11})");
    OpenDetails();
    EXPECT_EQ(game.TextOf("Level"), "Level: 3");
    EXPECT_THAT(Values("HeroPart/Stats"), ElementsAre("1.00", "2.00", "0.05", "4.00", "5.00", "100,000.25", "7.00",
                                                      "8.00", "9.00", "10.00", "11.00"));
    EXPECT_EQ(game.TextOf("Vitality/Value"), "100,000.25");
}

TEST_F(Roster, ATooltipFollowsTheTalentAndALockedSlotKeepsNothing) {
    OpenDetails();
    const auto talents = HomeServices::Config().HeroDatas()->Datas().front()->Skills();
    float previousLeft = 0;
    for (const int slot : {1, 2}) {
        game.Tap(fmt::format("Talent{}", slot));
        EXPECT_EQ(game.TextOf("Tooltip/Text"), RosterContent::FindSkill(talents[slot - 1]->skillId)->Description());
        const float left = Engine::Rect::Of(UIDriver::Find("Tooltip"))->ScreenArea().min.x;
        // `exchange` hands over the old edge while storing the new one: the first tooltip must lie
        // right of 0, the second right of the first.
        EXPECT_GT(left, std::exchange(previousLeft, left));
    }
    EXPECT_FALSE(UIDriver::Find("Talent1/Selected"));
    game.Tap("Dismiss");
    EXPECT_FALSE(UIDriver::Find("Tooltip"));

    // The tooltip is left open on purpose before going back to the list, to show that it does not
    // return with the next details.
    game.Tap("Talent2");
    game.Tap("BackToList");
    // Doubled braces are literal ones in fmt. The reply holds just the first talent's skill, so
    // the second slot is locked: tapping it opens no tooltip, and its icon is off.
    game.ScriptData("GET", "heroes/*", fmt::format(R"({{"skills":[{{"skillId":{}}}]}})", talents[0]->skillId));
    game.Tap("Details");
    game.Tap("Talent2");
    EXPECT_FALSE(UIDriver::Find("Tooltip"));
    EXPECT_FALSE(UIDriver::Find("Talent1/Lock"));
    EXPECT_FALSE(UIDriver::Find("Talent2/Lock")->Parent()->Find("Icon")->GetComponent<Engine::Image>()->IsEnabled());
}

TEST_F(Roster, AWeaponShowsTheSameFourFactorsBeforeAndAfterItIsEquipped) {
    OpenDetails();
    game.Tap("Weapon");
    EXPECT_FALSE(UIDriver::Find("HeroPart"));
    EXPECT_EQ(Marked("Equipped"), "Daybreak");
    EXPECT_FALSE(CanEquip());

    game.Tap("Nightreaper");
    // The numbers are the same before and after equipping; just their format changes, as 1.7
    // becomes 1.70.
    EXPECT_THAT(Values("Factors"), ElementsAre("1.7", "1", "1", "1.2"));
    EXPECT_EQ(Marked("Equipped"), "Daybreak");

    game.Tap("Equip");
    EXPECT_THAT(Values("Factors"), ElementsAre("1.70", "1.00", "1.00", "1.20"));
    EXPECT_EQ(Marked("Equipped"), "Nightreaper");
    EXPECT_FALSE(CanEquip());
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST_F(Roster, ALateWeaponReplyDoesNotCoverTheHeroTab) {
    OpenDetails();
    // Leaves for the hero tab after the tap, then lets one second pass. That is longer than the
    // half-second delays below, so the late reply has arrived by the time of the check.
    const auto expectHeroTabToStay = [this](std::string_view tapped) {
        game.Tap(tapped);
        game.Tap("Hero");
        game.Advance(1);
        EXPECT_FALSE(UIDriver::Find("WeaponPart")) << tapped;
    };
    game.DelayNextReply("GET", "weapons", 0.5f);
    expectHeroTabToStay("Weapon");

    game.Tap("Weapon");
    // Another weapon has to be chosen first, as Equip is off for the one already equipped.
    game.Tap("Galewing");
    game.DelayNextReply("PUT", "rooster/weapon", 0.5f);
    expectHeroTabToStay("Equip");
}

}  // namespace
