/*
 * Checks two pickers that change the game only on Confirm: the hero and weapon screen, which
 * writes to the session, and the dialog that puts a skill into a slot of the hero in battle. Both
 * are also left without confirming, and what was held before must still be there. Icons and slots
 * are picked by position on screen, while the outcome is read from the session or from the hero.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/Rect.h"
#include "home/HomeServices.h"
#include "home/roster/HeroScreen.h"
#include "home/roster/SkillSlotsDialog.h"
#include "skills/skills/BaseSkill.h"
#include "support/game/BattleHarness.h"
#include "support/game/MenuHarness.h"

using namespace HomeServices;
using namespace testing;
using Orbisvale::UI::Dialog::SkillSlotsDialog;
using Orbisvale::UI::Screen::HeroScreen;

namespace {

// Picks by position among the children, counted from 0, so the index must be below their number.
void TapIcon(MenuHarness& game, std::string_view container, int index) {
    game.ui.TapAt(Engine::Rect::Of(UIDriver::Find(container)->Child(index))->ScreenArea().Center());
    game.Settle();
}

TEST(HeroPicker, OnlyAConfirmedPairReachesTheSession) {
    MenuHarness game({.ownsEverything = true});
    game.OpenScreen<HeroScreen>();
    TapIcon(game, "HeroIcons", 2);
    game.Tap("Confirm");
    // A hero without a weapon is no pair: Confirm stores nothing and the screen stays open for the
    // next tap.
    EXPECT_EQ(GameData().SelectedHeroCode, "");

    TapIcon(game, "WeaponIcons", 1);
    game.Tap("Confirm");
    EXPECT_FALSE(UIDriver::Find("HeroScreen"));
    // Icon 2 is the third hero, H03, and icon 1 the second weapon, W02. The session holds ids as
    // numbers, but the tables are looked up by text.
    EXPECT_EQ(Config().HeroDatas()->GetDataByID(std::to_string(GameData().SelectedHeroId))->Code(), "H03");
    EXPECT_EQ(Config().WeaponDatas()->GetDataByID(std::to_string(GameData().SelectedWeaponId))->Code(), "W02");

    game.Await(UIService::Clear());
    game.OpenScreen<HeroScreen>();
    for (const char* picture : {"Portrait", "WeaponPicture", "UltimateIcon"})
        EXPECT_TRUE(UIDriver::Find(picture)) << picture;
    // Chooses another hero and leaves by Back, so the session must still hold H03 and W02.
    TapIcon(game, "HeroIcons", 0);
    EXPECT_EQ(UIDriver::Find("WeaponIcons")->ChildCount(), 4);
    game.Tap("Back");
    EXPECT_TRUE(UIDriver::Find("HomeScreen"));
    EXPECT_EQ(GameData().SelectedHeroCode, "H03");
    EXPECT_EQ(GameData().SelectedWeaponCode, "W02");
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST(SkillSlots, TheChosenSlotTakesTheSkillOnlyWhenConfirmed) {
    BattleHarness game({.quiet = true});
    UIDriver ui(game);
    // The skill has to be set before the dialog shows. A code that matches no row, such as "none",
    // opens the dialog without a skill.
    const auto offer = [&](std::string_view code) {
        const auto dialog = game.Await(UIService::CreateDialog<SkillSlotsDialog>());
        for (const auto& row : Config().SkillDatas()->Datas()) {
            if (row->FullSkillCode() == code) dialog->SetAssignSkill(row);
        }
        game.Await(dialog->Show());
    };
    // Index 5 is the sixth slot. It starts out empty, so this may be called only once a skill has
    // been put there.
    const auto heldInSixth = [&] { return game.Hero().SkillSlots()[5].skill->SkillDataCMS()->Name(); };

    // No hero of the game has a locked slot.
    const_cast<bool&>(game.Hero().SkillSlots()[6].isUnlocked) = false;

    offer("CBT-02.1");
    EXPECT_EQ(MenuHarness::TextOf("Incoming/Name"), "Firebolt");
    // Slot7 is index 6, the one locked above. Tapping it selects nothing, so Confirm does not
    // appear.
    ui.TapAt(Engine::Rect::Of(UIDriver::Find("CombatSlots/Slot7"))->ScreenArea().Center());
    EXPECT_FALSE(UIDriver::Find("Confirm"));
    ui.Tap("CombatSlots/Slot6");
    EXPECT_EQ(MenuHarness::TextOf("Outgoing/Name"), "");
    ui.Tap("Confirm");
    ui.WaitUntilGone("SkillSlotsDialog");
    EXPECT_EQ(heldInSixth(), "Firebolt");

    // The order matters, as each round finds the sixth slot by the name Firebolt. Cancelling and
    // confirming without a skill both keep it there; the last round replaces it with Halo.
    const std::tuple<const char*, const char*, const char*> rounds[] = {
        {"CBT-06.1", "Cancel", "Firebolt"}, {"none", "Confirm", "Firebolt"}, {"CBT-06.1", "Confirm", "Halo"}};
    for (const auto& [code, button, held] : rounds) {
        offer(code);
        ui.Tap("Firebolt");
        EXPECT_EQ(MenuHarness::TextOf("Outgoing/Name"), "Firebolt");
        ui.Tap(button);
        ui.WaitUntilGone("SkillSlotsDialog");
        EXPECT_EQ(heldInSixth(), held) << code << ", " << button;
    }
    EXPECT_EQ(Engine::Log::ExceptionCount(), 0);
}

}  // namespace
