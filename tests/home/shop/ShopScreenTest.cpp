/*
 * Drives the shop screen, the balance bar and the account gate by taps against a scripted backend.
 * A test builds a harness with a starting profile, scripts or delays replies, opens a screen or
 * starts an awaitable call, then compares visible texts, request paths, tracked events and the
 * shared game data. Replies have to be set up before the tap or open that asks for them. TakePaths
 * hands over the log and empties it, so a check covers the requests since the call before.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "backend/account/AccountGate.h"
#include "backend/account/ReloadPlayer.h"
#include "engine/ui/Label.h"
#include "framework/ui/Loading.h"
#include "home/HomeScreen.h"
#include "home/HomeServices.h"
#include "home/shop/ShopScreen.h"
#include "support/game/MenuHarness.h"

using namespace testing;

namespace {

const std::string kPackages = "shop-packages?page=1&limit=999";

TEST(Shop, EachTabIsLoadedAndReportedOncePerVisit) {
    MenuHarness game({.core = 1250});
    game.OpenScreen<ShopScreen>();
    EXPECT_THAT(UIDriver::Texts(), IsSupersetOf({"UID: 1001", "1,250", "Isolde", "600", "$ 0.99"}));
    EXPECT_FALSE(UIDriver::Find("Tab4"));

    // The second tap lands on the tab that is already open and must cost nothing: the paths below
    // hold a single tabId=1 and the events a single heroes.
    game.Tap("Heroes");
    game.Tap("Heroes");
    EXPECT_FALSE(UIDriver::Find("BonusNote"));
    game.Tap("AddCore");
    EXPECT_TRUE(UIDriver::Find("BonusNote"));
    EXPECT_FALSE(UIDriver::Find("Tab1/On"));
    game.Tap("Weapons");
    // AddCore and Get Core both end at tabId=3, so that list is requested twice, before and after
    // tabId=2. Coming back to a tab counts as a new visit and loads it again.
    game.Tap("Get Core");

    std::vector<std::string> paths = game.TakePaths();
    // Picture requests are mixed into the same log, and ElementsAre wants the exact sequence, so
    // they are dropped first.
    std::erase_if(paths, [](const std::string& path) { return path.starts_with("pictures/"); });
    EXPECT_THAT(paths, ElementsAre("shop-tabs", kPackages + "&featured=true", kPackages + "&tabId=1",
                                   kPackages + "&tabId=3", kPackages + "&tabId=2", kPackages + "&tabId=3"));
    EXPECT_THAT(game.Tracked("shop_open"),
                ElementsAre(R"({"tab":"Recommended"})", HasSubstr("heroes"), HasSubstr("core_top_up"),
                            HasSubstr("weapons"), HasSubstr("core_top_up")));
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST(Shop, TabsFollowTheirSortOrderAndAnEmptyShopSaysSo) {
    MenuHarness game({});
    // The reply names the tab with sortOrder 9 before the one with 3; Tab1 must still be Early, so
    // the reply's own order doesn't decide.
    game.ScriptData("GET", "shop-tabs",
                    R"([{"id":2,"name":"Late","sortOrder":9},{"id":1,"name":"Early","sortOrder":3}])");
    game.ScriptData("GET", "shop-packages", "[]");
    game.OpenScreen<ShopScreen>();
    EXPECT_EQ(game.TextOf("Tab1/Caption"), "Early");
    EXPECT_EQ(game.TextOf("Tab2/Caption"), "Late");
    EXPECT_EQ(game.TextOf("ShopMessage"), "Purchases open soon");
    game.Tap("Early");
    EXPECT_FALSE(UIDriver::Find("ShopMessage"));

    // A null tab list takes away even Recommended, and the screen falls back to the same message
    // as for an empty package list.
    game.ScriptData("GET", "shop-tabs", "null");
    game.OpenScreen<ShopScreen>();
    EXPECT_FALSE(UIDriver::Find("Recommended"));
    EXPECT_EQ(game.TextOf("ShopMessage"), "Purchases open soon");
}

TEST(Shop, TheShouldersThatSwitchTheTabsAreShownBesideThemWhileAPadIsInUse) {
    MenuHarness game({});
    game.OpenScreen<ShopScreen>();
    UIDriver ui(game);
    const auto seen = [](std::string_view mark) {
        const Engine::Ref<Engine::Node> node = UIDriver::Find(mark);
        return node && node->IsActiveInScene();
    };
    const auto marks = [&] { return std::pair(seen("PreviousTab/Mark"), seen("NextTab/Mark")); };
    EXPECT_EQ(marks(), std::pair(false, false));
    ui.Key(Engine::EKey::PadRightShoulder);
    game.Advance(0.5f);
    EXPECT_TRUE(UIDriver::Find("Tab1/On")) << "the shoulder switched the tab";
    EXPECT_EQ(marks(), std::pair(true, true));
    EXPECT_EQ(game.TextOf("PreviousTab/Mark/Caption") + " " + game.TextOf("NextTab/Mark/Caption"), "LB RB");
    game.Tap("Weapons");
    EXPECT_EQ(marks(), std::pair(false, false));
}

TEST(Shop, AListThatIsOvertakenIsNotShown) {
    MenuHarness game({});
    game.OpenScreen<ShopScreen>();
    // The Heroes reply is held back for a second while Weapons is opened. After 1.5 seconds it has
    // arrived too, and would replace Tidepearl by Bram if a late list were still shown.
    game.DelayNextReply("GET", "tabId=1", 1);
    game.Tap("Heroes");
    game.Tap("Weapons");
    game.Advance(1.5f);
    EXPECT_THAT(UIDriver::Texts(), AllOf(Contains("Tidepearl"), Not(Contains("Bram"))));
}

TEST(Shop, ExactlyEnoughCoreBuysAPackageAndEndsTheFirstPurchaseBonus) {
    MenuHarness game({.core = 400});
    game.OpenScreen<ShopScreen>();
    game.Tap("Core");
    EXPECT_THAT(UIDriver::Texts(), IsSupersetOf({"+ 100", "+ 300", "+ 800"}));
    game.Tap("Heroes");
    // Empties the log, so that the check after Cancel proves that neither the refused nor the
    // cancelled purchase sent a request.
    game.TakePaths();

    TapBuy(game, "Isolde");
    EXPECT_TRUE(UIDriver::Find("Insufficient Core"));
    game.Tap("OK");
    TapBuy(game, "Bram");
    EXPECT_TRUE(UIDriver::Find("Are you sure you want to purchase Bram for 400?"));
    game.Tap("Cancel");
    EXPECT_THAT(game.TakePaths(), IsEmpty());

    // The price equals the balance: 400 minus 400 leaves 0, so the comparison has to let equality
    // through.
    TapBuy(game, "Bram");
    game.Tap("Confirm");
    EXPECT_TRUE(UIDriver::Find("You have successfully purchased Bram.\nThe item has been added to your account."));
    game.Tap("OK");
    EXPECT_EQ(game.TextOf("Balance/Amount"), "0");
    game.Tap("Owned");
    EXPECT_FALSE(UIDriver::Find("Insufficient Core"));
    EXPECT_THAT(game.Tracked("purchase_started"), IsEmpty());

    game.Tap("Core");
    EXPECT_FALSE(UIDriver::Find("Bonus"));
}

TEST(Shop, ABadProfileReplyKeepsTheProfileAndLiftsTheOverlay) {
    MenuHarness game({.core = 70});
    for (const char* body : {R"({"statusCode":200,"data":null})", "<html>"}) {
        game.Script("GET", "auth/me", 200, body);
        EXPECT_FALSE(game.Await(ShopScreen::UpdateUserCurrencyAsync())) << body;
        game.Settle();
        EXPECT_FALSE(Tovrin::Loading::IsVisible()) << body;
        EXPECT_EQ(HomeServices::GameData().CoreBalance(), 70) << body;
    }
}

TEST(CurrencyBar, StandsAtHomeAndCatchesUpWhenItIsShownAgain) {
    MenuHarness game({.isGuest = true, .core = 1250});
    game.ScriptData("GET", "news", "[]");
    game.OpenScreen<Orbisvale::UI::Screen::HomeScreen>();
    const auto amount = UIDriver::Find("Balance/Amount")->GetComponent<Engine::Label>();
    const auto bar = UIDriver::Find("Balance");

    // A hidden bar keeps its old text while the balance changes from 1,250 to 7, and reads the new
    // one on activation.
    bar->SetActive(false);
    game.ScriptData("GET", "auth/me", R"({"currency":{"amount":7}})");
    game.Await(ShopScreen::UpdateUserCurrencyAsync());
    EXPECT_EQ(amount->GetText(), "1,250");
    bar->SetActive(true);
    EXPECT_EQ(amount->GetText(), "7");
}

TEST(AccountGate, AnAccountAndNobodyPassUnasked) {
    ClientHarness game;
    EXPECT_TRUE(game.Await(AccountGate::AllowShopAsync()));
    game.SignInWithCode("mira@example.com");
    EXPECT_TRUE(game.Await(AccountGate::AllowShopAsync()));
    EXPECT_THAT(game.TakePaths(), IsEmpty());
}

TEST(AccountGate, AGuestWhoBacksOutStaysOutside) {
    MenuHarness game({.isGuest = true});
    const std::vector<std::string> ways[] = {{"No"}, {"Yes", "OrbisvaleLoginPopup/Window/Close"}};
    for (const auto& taps : ways) {
        // The call stays pending until the popup is answered, so it is awaited after the taps;
        // awaiting it here would leave nobody to answer.
        const auto allowed = AccountGate::AllowShopAsync();
        game.ui.Wait("Account Required");
        for (const std::string& target : taps) game.Tap(target);
        EXPECT_FALSE(game.Await(allowed)) << taps.back();
    }
    EXPECT_TRUE(game.Accounts().IsGuest());
}

TEST(AccountGate, ASwitchBringsTheOtherPlayersTablesAndProfile) {
    MenuHarness game({.ownsEverything = true, .core = 90});
    game.Accounts().SignOutSilently();
    game.SignInAsGuest();
    game.Await(ReloadPlayer());
    // The guest's table holds one hero; a size above 1 after the switch then proves that the
    // tables were loaded again and not just the profile.
    ASSERT_THAT(HomeServices::Config().HeroDatas()->Datas(), SizeIs(1));

    game.SkipCalendar(61);
    const auto allowed = AccountGate::AllowShopAsync();
    game.ui.WaitAndTap("Yes");
    EnterEmailAndCode(game, MenuHarness::kEmail);
    game.Tap("Yes");

    EXPECT_TRUE(game.Await(allowed));
    EXPECT_THAT(HomeServices::Config().HeroDatas()->Datas(), SizeIs(testing::Gt(1U)));
    EXPECT_THAT(HomeServices::Config().WeaponDatas()->Datas(), SizeIs(testing::Gt(1U)));
    EXPECT_EQ(HomeServices::GameData().CoreBalance(), 90);
}

}  // namespace
