/*
 * Plays through the shop, the settings and the account dialogs by tapping what a player would tap.
 * Each test starts as a new guest on the home screen and moves on through a list of targets,
 * waiting for one to appear and letting the view settle before the next. The backend behind the
 * game is used directly to grant currency, to read the requests it received and to move the
 * calendar. Buying needs a linked account, so a guest passes an e-mail and code step first.
 * Results are read from the screen, the engine's components and the backend's log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "analytics/driver/Analytics.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Slider.h"
#include "home/HomeServices.h"
#include "support/game/BattleHarness.h"
#include "support/game/HomeWalk.h"
#include "support/game/MenuHarness.h"

using namespace Engine;
using namespace testing;

namespace {

constexpr const char* kEmail = MenuHarness::kEmail;

/// A new guest on the home screen.
struct FromHome : Test {
    // The members below are already built when this body runs, so the walk can be used here.
    FromHome() { walk.ToHome(); }

    // Order matters and a target may appear twice, as when a question is declined and then asked
    // again.
    void Taps(std::initializer_list<std::string_view> targets) {
        for (const std::string_view target : targets) {
            ui.WaitAndTap(target);
            walk.Settle();
        }
    }

    // Ends with the confirmation still open, so callers go on with "OK".
    void LinkInSettings() {
        Taps({"Settings", "Link"});
        EnterEmailAndCode(game, kEmail);
    }

    // The slider must be on screen, since the found node is used without a check.
    static float Volume(std::string_view slider) { return UIDriver::Find(slider)->GetComponent<Slider>()->Value(); }

    GameHarness game;
    UIDriver ui{game};
    HomeWalk walk{game};
};

TEST_F(FromHome, AGuestLinksBuysAHeroAndTakesHimIntoBattle) {
    game.Backend().GrantCore(500);
    // Declining the gate keeps the guest out of the shop; only the second try, answered with
    // "Yes", goes on to the e-mail.
    Taps({"Shop", "No"});
    EXPECT_FALSE(UIDriver::Find("ShopScreen"));
    Taps({"Shop", "Yes"});
    EnterEmailAndCode(game, kEmail);

    Taps({"Tabs/Tab1"});
    // The 500 granted do not cover the first hero. The second leaves 100, so he cost 400 and the
    // refused purchase took nothing.
    TapBuy(game, "Vesper");
    EXPECT_TRUE(UIDriver::Find("Insufficient Core"));
    Taps({"OK"});
    TapBuy(game, "Bram");
    Taps({"Confirm", "OK"});
    EXPECT_EQ(MenuHarness::TextOf("Balance/Amount"), "100");

    Taps({"Back", "Heroes", "Bram", "Enroll", "Back", "Play", "Deploy"});
    BattleHarness::WaitForBattle(game);
    EXPECT_THAT(BattleHarness::Hero().GetNode()->name, HasSubstr("H03"));
    EXPECT_THAT(game.Errors(), IsEmpty());

    Taps({"Pause", "Settings"});
    EXPECT_TRUE(UIDriver::CanTap("AnalyticsOptOutRow"));
    EXPECT_FALSE(UIDriver::Find("Sign out"));
}

TEST_F(FromHome, TheCurrencyBarLeadsThroughTheGateToTheTopUps) {
    Taps({"AddCore", "Yes"});
    EnterEmailAndCode(game, kEmail);
    EXPECT_TRUE(UIDriver::CanTap("2,000 Core"));
    EXPECT_TRUE(UIDriver::Find("Tab3/On"));
    EXPECT_FALSE(UIDriver::Find("Recommended/On"));
    EXPECT_FALSE(UIDriver::Find("HomeScreen"));
}

TEST_F(FromHome, ANewNameShowsAtOnce) {
    Taps({"ChangeName"});
    ui.Type("Зоря!");
    // The exclamation mark that was typed is missing from the name shown.
    ui.Key(EKey::Enter);
    ui.Wait("#1001 Зоря");
}

TEST_F(FromHome, VolumesAndOptingOutSurviveARestart) {
    Taps({"Settings"});
    // All three start at 0.5, so each target differs from the default and a volume that was not
    // stored would be noticed.
    const std::pair<const char*, float> volumes[] = {
        {"Music/Slider", 0.2f}, {"Effects/Slider", 0.9f}, {"Voice/Slider", 0}};
    for (const auto& [slider, volume] : volumes) {
        EXPECT_EQ(Volume(slider), 0.5f);
        const Area track = Rect::Of(UIDriver::Find(slider)->Find("Track"))->ScreenArea();
        // The second point lies at the wanted share of the track's width and half its height: 0.2
        // is a fifth of the way along.
        ui.Drag(track.Center(), track.At({volume, 0.5f}));
    }
    Taps({"Share gameplay statistics: On"});

    game.Restart();
    // Taking the requests empties the log, so those sent before the restart do not count in the
    // check at the end.
    game.Backend().TakeRequests();
    walk.ToHome();
    Taps({"Settings"});
    for (const auto& [slider, volume] : volumes) EXPECT_NEAR(Volume(slider), volume, 0.01f) << slider;
    EXPECT_TRUE(UIDriver::Find("Share gameplay statistics: Off"));
    game.Advance(35);
    EXPECT_THAT(game.Backend().TakeRequests(), Each(Field(&Server::LoggedRequest::path, Ne("analytics/events"))));
}

TEST_F(FromHome, AGuestIsWarnedBeforeSigningOutAndStaysOptedOut) {
    Taps({"Settings", "AnalyticsOptOutRow", "Sign out", "No", "Sign out"});
    EXPECT_TRUE(UIDriver::Find("Sign-out Confirmation"));
    Taps({"Yes"});
    EXPECT_TRUE(UIDriver::CanTap("Play as guest"));
    EXPECT_FALSE(Analytics::Enabled());
}

TEST_F(FromHome, LinkingReloadsEverythingAndAnAccountSignsOutUnasked) {
    // Both are taken before linking, to be compared afterwards: the hero data must be another
    // object, and the old home screen must be gone.
    const auto guestsHeroes = HomeServices::Config().HeroDatas();
    const auto guestsHome = UIDriver::Find("HomeScreen");
    LinkInSettings();
    ui.Wait("Your Orbisvale Account (mira@example.com) is now linked.");
    EXPECT_NE(HomeServices::Config().HeroDatas(), guestsHeroes);
    EXPECT_FALSE(guestsHome);

    Taps({"OK", "Settings", "Sign out"});
    EXPECT_TRUE(UIDriver::CanTap("Play as guest"));
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST_F(FromHome, DeletionEndsAtTheSignInScreenAndLeavesNoPlayerBehind) {
    game.Backend().GrantCore(500);
    LinkInSettings();
    Taps({"OK", "Settings", "Delete account", "Understand", "Delete"});
    EXPECT_THAT(UIDriver::Texts(),
                AllOf(Contains("Account Deleted"), Contains(EndsWith(game.Backend().IdentityUrl()))));

    // The same address signs in after the calendar has moved on. A balance of 0 shows that the 500
    // granted to the deleted player did not come back.
    game.SkipCalendar(61);
    Taps({"OK", "Played before? Sign in with your email"});
    EnterEmailAndCode(game, kEmail);
    walk.ToHome();
    EXPECT_EQ(HomeServices::GameData().CoreBalance(), 0);
    EXPECT_THAT(game.Errors(), IsEmpty());
}

}  // namespace
