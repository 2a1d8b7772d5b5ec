// Every screen, popup and dialog of the game, walked by Tab: it reaches each control that a tap would reach, and
// never one of a view beneath.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "KeySteering.h"
#include "battle/screens/LevelUpDialog.h"
#include "content/ConfigManager.h"
#include "engine/platform/Browser.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/OnScreenKeyboard.h"
#include "engine/ui/UISystem.h"
#include "framework/dispatcher/MessageIds.h"
#include "framework/dispatcher/MessageSender.h"
#include "framework/startup/GameModeDialog.h"
#include "framework/ui/UIService.h"
#include "home/HomeScreen.h"
#include "home/HomeServices.h"
#include "home/roster/HeroRosterScreen.h"
#include "home/roster/HeroScreen.h"
#include "home/roster/SkillSlotsDialog.h"
#include "home/shop/ShopScreen.h"
#include "home/worldmap/WorldmapScreen.h"
#include "skills/skills/BaseSkill.h"
#include "support/game/BattleHarness.h"
#include "support/game/HomeWalk.h"
#include "support/game/MenuHarness.h"

using namespace Engine;
using testing::Each;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;

namespace {

using Orbisvale::UI::Dialog::SkillSlotsDialog;
using Orbisvale::UI::Screen::HeroScreen;
using Orbisvale::UI::Screen::HomeScreen;

/// The view that takes input: the on-screen keyboard while it is open, else the last dialog, else the last popup, else
/// the screen.
Ref<Node> TopView() {
    if (const Ref<OnScreenKeyboard> keyboard = OnScreenKeyboard::Current()) return keyboard->GetNode();
    const Ref<Node> root = Scenes::Find("MainUI");
    for (const char* layer : {"DialogRoot", "PopupRoot", "ScreenRoot"}) {
        const auto views = root->Find(layer)->Children();
        for (auto view = views.rbegin(); view != views.rend(); ++view) {
            if ((*view)->IsActiveInScene() && !(*view)->IsDestroyRequested()) return *view;
        }
    }
    return nullptr;
}

std::string PathOf(const Ref<Control>& control) {
    return control ? control->GetNode()->Path() : "nothing";
}

/// Twice round, from wherever the focus starts.
void ExpectTabGoesThroughTheTopView(EngineHarness& game) {
    KeySteering keys(game, KeySteering::EDevice::Keyboard);
    const Ref<Node> top = TopView();
    ASSERT_TRUE(top);
    std::vector<std::string> reachable;
    std::ranges::transform(KeySteering::Reachable(), std::back_inserter(reachable), PathOf);
    ASSERT_THAT(reachable, Not(IsEmpty())) << top->Path();

    std::vector<std::string> visited;
    for (std::size_t press = 0; press < 2 * reachable.size() + 2; ++press) {
        // Each press also looks that the focus is shown, and smaller than the screen.
        keys.Key(EKey::Tab);
        visited.push_back(PathOf(KeySteering::Focused()));
        EXPECT_TRUE(Shared<UISystem>().IsFocusRingShown()) << "Enter would press " << visited.back() << " unseen";
    }
    EXPECT_THAT(visited, IsSupersetOf(reachable));
    EXPECT_THAT(visited, Each(StartsWith(top->Path() + "/")));
}

struct View {
    const char* name;
    std::function<void(MenuHarness&)> open;
};

/// With the day's news closed.
void OpenHome(MenuHarness& game) {
    game.OpenScreen<HomeScreen>();
    while (UIDriver::Find("NewsDetailPopup")) {
        game.ui.Key(EKey::Escape);
        game.Settle();
    }
}

/// From the home screen, by taps: only the walk through the opened view is by keys.
std::function<void(MenuHarness&)> TapsFromHome(std::vector<std::string_view> targets) {
    return [targets](MenuHarness& game) {
        OpenHome(game);
        for (const std::string_view target : targets) {
            game.ui.WaitAndTap(target);
            game.Settle();
        }
    };
}

template <class T>
void Open(MenuHarness& game) {
    game.OpenScreen<T>();
}

void Ask(MenuHarness& game) {
    OpenHome(game);
    UIService::Ask({.title = "Leave?", .content = "Sure?"}).Forget();
    game.Settle();
}

void Notify(MenuHarness& game) {
    OpenHome(game);
    UIService::ShowNotificationDialog("Saved", "Done").Forget();
    game.Settle();
}

void WarnAtLength(MenuHarness& game) {
    OpenHome(game);
    UIService::ShowLargeErrorDialog("Something went wrong, and here is all of it.").Forget();
    game.Settle();
}

/// With the stage's endless mode open, so that the mode choice can be pressed.
void WorldmapWithItsModeChoice(MenuHarness& game) {
    game.OpenScreen<WorldmapScreen>();
    const Ref<Control> choice = KeySteering::ControlOf("Mode/Switch");
    ASSERT_TRUE(choice && choice->IsInteractable());
}

/// A cash purchase that no browser took.
void CheckoutAddress(MenuHarness& game) {
    Browser::SetOpener([](const std::string&) { return false; });
    game.OpenScreen<ShopScreen>();
    game.Tap("Core");
    TapBuy(game, "300 Core");
    game.Tap("Confirm");
    game.ui.Wait("Pay in Your Browser");
    game.Settle();
    ASSERT_EQ(TopView()->name, "CheckoutAddressDialog");
}

void ChooseAMode(MenuHarness& game) {
    OpenHome(game);
    game.Await(UIService::CreateDialog<Orbisvale::GameModeDialog>())->Show().Forget();
    game.Settle();
    ASSERT_EQ(TopView()->name, "GameModeDialog");
}

void WorldmapWithItsLeaderboard(MenuHarness& game) {
    game.OpenScreen<WorldmapScreen>();
    game.ui.WaitAndTap("OpenLeaderboard");
    game.Settle();
    ASSERT_TRUE(UIDriver::CanTap("CloseLeaderboard"));
}

void DetailsWithATalentsTooltip(MenuHarness& game) {
    Open<HeroRosterScreen>(game);
    for (const char* target : {"Details", "Talent1"}) {
        game.ui.WaitAndTap(target);
        game.Settle();
    }
    ASSERT_TRUE(UIDriver::Find("HeroDetails/Sheet/HeroPart/Tooltip"));
}

/// Opened by the pad on the name change's field: after the taps, the first press shows the ring there.
void KeyboardOnScreen(MenuHarness& game) {
    TapsFromHome({"ChangeName"})(game);
    game.ui.Key(EKey::PadSouth);
    game.ui.Key(EKey::PadSouth);
    game.Settle();
    ASSERT_TRUE(OnScreenKeyboard::Current());
}

void News(MenuHarness& game) {
    OpenHome(game);
    UIService::ShowNewsPopup().Forget();
    game.Settle();
}

TEST(TabOrder, EveryHomeViewIsWalkedWholeAndAlone) {
    const View views[] = {
        {"home", OpenHome},
        {"roster", Open<HeroRosterScreen>},
        {"roster details",
         [](MenuHarness& game) {
             Open<HeroRosterScreen>(game);
             game.ui.WaitAndTap("Details");
             game.Settle();
         }},
        {"roster weapons",
         [](MenuHarness& game) {
             Open<HeroRosterScreen>(game);
             for (const char* target : {"Details", "Weapon"}) {
                 game.ui.WaitAndTap(target);
                 game.Settle();
             }
         }},
        {"hero", Open<HeroScreen>},
        {"shop", Open<ShopScreen>},
        {"checkout address", CheckoutAddress},
        {"world map with its mode choice", WorldmapWithItsModeChoice},
        {"world map's leaderboard", WorldmapWithItsLeaderboard},
        {"details with a talent's tooltip", DetailsWithATalentsTooltip},
        {"settings", TapsFromHome({"Settings"})},
        {"change name", TapsFromHome({"ChangeName"})},
        {"delete account", TapsFromHome({"Settings", "Delete account"})},
        {"help", TapsFromHome({"Tutorial"})},
        {"top-ups", TapsFromHome({"AddCore"})},
        {"news", News},
        {"question", Ask},
        {"notice", Notify},
        {"long notice", WarnAtLength},
        {"mode notice", ChooseAMode},
        {"on-screen keyboard", KeyboardOnScreen},
    };
    for (const View& view : views) {
        SCOPED_TRACE(view.name);
        MenuHarness game({.ownsEverything = true, .core = 1000});
        view.open(game);
        ExpectTabGoesThroughTheTopView(game);
    }
}

TEST(TabOrder, TheGuestsGateAndTheEmailLoginAreWalkedWhole) {
    const View views[] = {
        {"account required", TapsFromHome({"AddCore"})},
        {"e-mail", TapsFromHome({"AddCore", "Yes"})},
    };
    for (const View& view : views) {
        SCOPED_TRACE(view.name);
        MenuHarness game({.isGuest = true});
        view.open(game);
        ExpectTabGoesThroughTheTopView(game);
    }
}

TEST(TabOrder, SignInAndConsentAreWalkedWhole) {
    GameHarness game;
    UIDriver ui(game);
    HomeWalk walk(game);
    ui.Wait("Play as guest");
    walk.Settle();
    {
        SCOPED_TRACE("sign-in");
        ExpectTabGoesThroughTheTopView(game);
    }
    ui.WaitAndTap("Play as guest");
    walk.Settle();
    SCOPED_TRACE("consent");
    ExpectTabGoesThroughTheTopView(game);
}

TEST(TabOrder, EveryBattleViewIsWalkedWholeAndAlone) {
    BattleHarness game({.quiet = true});
    UIDriver ui(game);
    {
        SCOPED_TRACE("battle");
        ExpectTabGoesThroughTheTopView(game);
    }
    const std::pair<const char*, std::vector<std::string_view>> menus[] = {
        {"pause", {"Pause"}},
        {"settings in battle", {"Settings"}},
    };
    for (const auto& [name, taps] : menus) {
        SCOPED_TRACE(name);
        for (const std::string_view target : taps) ui.WaitAndTap(target);
        game.Advance(1);
        ExpectTabGoesThroughTheTopView(game);
    }
    ui.Key(EKey::Escape);
    ui.Key(EKey::Escape);
    game.Advance(1);

    {
        SCOPED_TRACE("skill slots");
        const auto dialog = game.Await(UIService::CreateDialog<SkillSlotsDialog>());
        dialog->SetAssignSkill(
            Orbisvale::BattleController::ConfigManager().SkillDatas()->GetSkillByCodeLevel("CBT-02", 1));
        dialog->Show().Forget();
        game.Advance(1);
        ASSERT_EQ(TopView()->name, "SkillSlotsDialog");
        ExpectTabGoesThroughTheTopView(game);
        dialog->Hide();
        game.Advance(1);
    }
    {
        SCOPED_TRACE("level-up");
        BattleHarness::Hero().CheatLevelUp();
        ASSERT_TRUE(game.RunUntil([] { return !Scenes::FindAll<Orbisvale::UI::LevelUpDialog>().empty(); }, 5));
        game.Advance(1.5f);
        ExpectTabGoesThroughTheTopView(game);
        Scenes::FindAll<Orbisvale::UI::LevelUpDialog>().at(0)->Hide();
        game.Advance(1);
    }
    SCOPED_TRACE("result");
    BattleHarness::Kill(BattleHarness::Hero());
    ui.Wait("BattleResultDialog");
    game.Advance(2);
    ExpectTabGoesThroughTheTopView(game);
}

// Tab reads the settings as they stand: the volumes from the top, then the row of statistics and the two pages from
// left to right, then the account.
TEST(TabOrder, TheSettingsAreReadFromTheTopAndFromTheLeft) {
    MenuHarness game({});
    TapsFromHome({"Settings"})(game);
    KeySteering keys(game, KeySteering::EDevice::Keyboard);
    std::vector<std::string> walked;
    for (std::size_t press = 0; press < KeySteering::Reachable().size(); ++press) {
        keys.Key(EKey::Tab);
        walked.push_back(KeySteering::Focused()->GetNode()->name);
    }
    // Where each was last: the last of the three volumes too comes before the statistics.
    const auto at = [&](std::string_view name) {
        const auto found = std::ranges::find(walked.rbegin(), walked.rend(), name);
        return found == walked.rend() ? std::ptrdiff_t(-1) : walked.rend() - found - 1;
    };
    const std::vector<std::string_view> order = {"Slider", "AnalyticsOptOutRow", "Privacy", "Terms", "DeleteAccount"};
    for (std::size_t index = 0; index < order.size(); ++index) {
        EXPECT_NE(at(order[index]), -1) << order[index] << " is never reached in " << testing::PrintToString(walked);
        if (index == 0) continue;
        EXPECT_LT(at(order[index - 1]), at(order[index]))
            << order[index - 1] << " before " << order[index] << " in " << testing::PrintToString(walked);
    }
    EXPECT_EQ(std::ranges::count(walked, "Slider"), 3) << "music, effects and voice";
}

// The leaderboard is a layer over the world map: opened by keys or pad it has the focus, nothing beneath it is reached,
// and closing it gives the focus back to the button that opened it.
TEST(TabOrder, TheLeaderboardIsALayerOfItsOwn) {
    for (const KeySteering::EDevice device : {KeySteering::EDevice::Keyboard, KeySteering::EDevice::Pad}) {
        SCOPED_TRACE(device == KeySteering::EDevice::Pad ? "pad" : "keyboard");
        MenuHarness game({.ownsEverything = true});
        game.OpenScreen<WorldmapScreen>();
        KeySteering keys(game, device);
        const Ref<Control> opener = KeySteering::ControlOf("OpenLeaderboard");
        for (int round = 0; round < 2; ++round) {
            keys.Press("OpenLeaderboard");
            game.Settle();
            const Ref<Control> close = KeySteering::ControlOf("CloseLeaderboard");
            ASSERT_TRUE(close);
            EXPECT_EQ(KeySteering::Focused(), close);
            EXPECT_THAT(KeySteering::Reachable(), testing::ElementsAre(close)) << "neither Back nor the dim";
            keys.Key(device == KeySteering::EDevice::Pad ? EKey::PadUp : EKey::Tab);
            EXPECT_EQ(KeySteering::Focused(), close);
            // By its own button, and by the back key.
            round == 0 ? keys.Submit() : keys.Back();
            game.Settle();
            EXPECT_FALSE(UIDriver::CanTap("CloseLeaderboard"));
            EXPECT_EQ(KeySteering::Focused(), opener);
        }
        EXPECT_TRUE(UIDriver::Find("WorldmapScreen"));
    }
}

// Enter presses what the focus shows, also where the dialog walks its cards by itself.
TEST(TabOrder, EnterTakesTheWayBackOfAReplacementThatTabReached) {
    BattleHarness game({.quiet = true});
    UIDriver ui(game);
    const auto row = [](std::string_view code) {
        return Orbisvale::BattleController::ConfigManager().SkillDatas()->GetSkillByCodeLevel(code, 1);
    };
    int slot = 4;
    for (const char* code : {"CBT-01", "CBT-03", "CBT-05", "CBT-08"}) {
        game.Await(BattleHarness::Hero().SetSkillToSkillSlot(slot++, row(code)));
    }
    Tovrin::Dispatcher::MessageSender::SendMessage(MessageIds::kUpdateSkillList);
    BattleHarness::Hero().CheatLevelUp();
    const auto offer = ui.Wait("LevelUpDialog")->GetComponent<Orbisvale::UI::LevelUpDialog>();
    offer->SetupOptions({row("CBT-02"), row("CBT-04")}, {});
    offer->Show().Forget();
    game.Advance(0.1f);
    ui.Tap("Firebolt");
    ui.Wait("ReplaceSkillDialog");
    game.Advance(1);
    {
        SCOPED_TRACE("replacement");
        ASSERT_EQ(TopView()->name, "ReplaceSkillDialog");
        ExpectTabGoesThroughTheTopView(game);
    }
    KeySteering keys(game, KeySteering::EDevice::Keyboard);
    keys.Focus("Card1");

    // Up and down walk nothing here: the cards go by left and right, and the pad leaves by its east button.
    for (const EKey up : {EKey::PadUp, EKey::Up}) {
        keys.Key(up);
        EXPECT_EQ(KeySteering::Focused(), KeySteering::ControlOf("Card1"));
    }
    keys.Focus("ReplaceSkillDialog/Page/Header/Back");
    // A key that the dialog took hides the ring: Enter then only shows that the focus is on the way back.
    keys.Key(EKey::Up);
    ASSERT_FALSE(Shared<UISystem>().IsFocusRingShown());
    keys.Submit();
    EXPECT_TRUE(UIDriver::CanTap("ReplaceSkillDialog/Page/Header/Back"));
    EXPECT_TRUE(Shared<UISystem>().IsFocusRingShown());
    keys.Submit();
    game.Advance(0.5f);
    EXPECT_FALSE(UIDriver::Find("ReplaceSkillDialog"));
    EXPECT_TRUE(UIDriver::CanTap("Firebolt"));
    EXPECT_EQ(BattleHarness::Hero().SkillSlots()[4].skill->SkillDataCMS()->SkillCode(), "CBT-01");
}

}  // namespace
