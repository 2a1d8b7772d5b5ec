/*
 * Buys the 300 Core pack against a simulated backend and checks which events confirm, drop or keep
 * the purchase. The fixture replaces the browser opener, opens the shop and goes to its top-up
 * tab. A test then starts a purchase, may settle it on the backend, and lets the shop learn of it
 * through a deep link, a platform message or regained focus. The outcome is read from the status
 * requests, the dialog on show and the displayed balance. Reading the requests also clears them,
 * so a test has to read them in step with its own actions.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/platform/Browser.h"
#include "engine/platform/PlatformMessages.h"
#include "engine/ui/TextField.h"
#include "framework/ui/Loading.h"
#include "home/shop/ShopScreen.h"
#include "support/game/MenuHarness.h"

using namespace testing;
using Server::EPaymentStatus;

namespace {

// Stripped from a recorded path, so that what remains is the purchase id alone.
constexpr std::string_view kStatusRoute = "commerce/payments/status/";

/// An open shop, on its top-up tab.
struct Checkout : Test {
    Checkout() {
        // The tests read back what was to be opened, and a false return plays a browser that did
        // not take the page.
        Engine::Browser::SetOpener([this](const std::string& url) {
            openedPages.push_back(url);
            return browserOpens;
        });
        game.OpenScreen<ShopScreen>();
        game.Tap("Core");
    }

    /// The purchase's id.
    std::string Start() {
        TapBuy(game, "300 Core");
        game.Tap("Confirm");
        const auto pending = game.Backend().PendingPayments();
        // The newest pending payment is taken to be the one just started; an empty string means
        // that none is pending.
        return pending.empty() ? "" : pending.back();
    }

    // Settles the payment on the backend only. The shop hears nothing until a link, a message or a
    // return in focus makes it ask.
    std::string StartAndSettle(EPaymentStatus status) {
        const std::string id = Start();
        EXPECT_TRUE(game.Backend().SettlePayment(id, status));
        return id;
    }

    // The values go into the link as they are, so percent-encoding is up to the caller.
    void FollowLink(std::string_view status, std::string_view id, std::string_view action = "payment_result") {
        game.App().deepLinkActivated.Raise(
            fmt::format("lumbrixdawnway://payment?action={}&status={}&purchaseId={}", action, status, id));
        game.Settle();
    }

    void SendMessage(std::string_view text) {
        // Delivery has to succeed even for text that cannot be parsed: it tells that a receiver
        // took the message, not that the content made sense.
        EXPECT_TRUE(Engine::PlatformMessages::Deliver("ShopScreen", "OnPayByCashResult", text));
        game.Settle();
    }

    void ComeBack() {
        game.App().SetFocused(false);
        game.App().SetFocused(true);
        game.Settle();
    }

    /// The ids that were asked about since the last call.
    std::vector<std::string> TakePolls() {
        // Requests to other routes are taken as well and dropped here.
        std::vector<std::string> ids;
        for (const std::string& path : game.TakePaths()) {
            if (path.starts_with(kStatusRoute)) ids.push_back(path.substr(kStatusRoute.size()));
        }
        return ids;
    }

    void ExpectConfirmed(std::string_view balance) {
        EXPECT_TRUE(
            UIDriver::Find("You have successfully purchased 300 Core.\nThe item has been added to your account."));
        EXPECT_EQ(game.TextOf("Balance/Amount"), balance);
        game.Tap("OK");
    }

    static bool ShowsDialog() { return static_cast<bool>(UIDriver::Find("NotificationDialog")); }

    // The opener writes to these two, so they stand before the game and are destroyed after it.
    std::vector<std::string> openedPages;
    bool browserOpens = true;
    MenuHarness game{{}};
};

// The balance adds up as 300 + 100 bonus = 400, then 700, then 1,000, with one status request for
// each purchase.
TEST_F(Checkout, EachOfTheThreeRoadsBringsTheCoreHome) {
    FollowLink("success", StartAndSettle(EPaymentStatus::Completed));
    ExpectConfirmed("400");  // With the first purchase's bonus.
    EXPECT_THAT(game.Tracked("purchase_started"), ElementsAre(R"({"package_id":32,"tab":"core_top_up"})"));

    SendMessage(fmt::format(R"({{"status":"success","purchaseId":"{}"}})", StartAndSettle(EPaymentStatus::Completed)));
    ExpectConfirmed("700");

    StartAndSettle(EPaymentStatus::Completed);
    ComeBack();
    ExpectConfirmed("1,000");

    // Nothing is pending by now, so this return must not add a fourth request.
    ComeBack();
    EXPECT_THAT(TakePolls(), SizeIs(3));
    EXPECT_THAT(openedPages, AllOf(SizeIs(3), Each(HasSubstr("/checkout/"))));
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST_F(Checkout, APageThatNoBrowserTookIsGivenToCopyAndCanBePaidByHand) {
    browserOpens = false;
    const std::string id = Start();
    ASSERT_THAT(openedPages, SizeIs(1));
    const Engine::Ref<Engine::Node> address = UIDriver::Find("CheckoutAddressDialog/Window/Address");
    ASSERT_TRUE(address);
    EXPECT_EQ(address->GetComponent<Engine::TextField>()->GetText(), openedPages[0]);
    game.Tap("Copy");
    EXPECT_EQ(Engine::Shared<Engine::Input>().readClipboard(), openedPages[0]);
    game.Tap("OK");
    // Closing the dialog neither asks for the status nor gives up the purchase, which the later
    // return still confirms.
    EXPECT_THAT(TakePolls(), IsEmpty());

    EXPECT_TRUE(game.Backend().SettlePayment(id, EPaymentStatus::Completed));
    ComeBack();
    ExpectConfirmed("400");
}

TEST_F(Checkout, TheConfirmationKeepsThePriceOnOneLine) {
    TapBuy(game, "300 Core");
    // A no-break space stands between the dollar sign and the amount, so a line cannot break
    // there.
    EXPECT_TRUE(UIDriver::Find("Are you sure you want to purchase 300 Core for $\u00A01.99?"));
    game.Tap("Cancel");
    EXPECT_THAT(game.Backend().PendingPayments(), IsEmpty());
}

TEST_F(Checkout, AFailureNamesItsTransactionAndACancellationSaysNothing) {
    const std::string failed = StartAndSettle(EPaymentStatus::Failed);
    // The link claims success, yet the backend's status decides what the player is told.
    FollowLink("success", failed);
    EXPECT_THAT(UIDriver::Texts(), AllOf(Contains("Purchase Failed"), Contains(EndsWith("Transaction id: " + failed))));
    game.Tap("OK");

    const std::string cancelled = StartAndSettle(EPaymentStatus::Cancelled);
    ComeBack();
    // The first return has already learned of the cancellation, so this one asks nothing: one
    // request per purchase in the list below.
    ComeBack();
    EXPECT_FALSE(ShowsDialog());
    EXPECT_THAT(TakePolls(), ElementsAre(failed, cancelled));
    EXPECT_EQ(game.TextOf("Balance/Amount"), "0");
}

// While no final status comes, a return spends three requests. The second return gives the
// purchase up, hence 3, 3 and 0.
TEST_F(Checkout, APurchaseLeftPendingIsDroppedOnTheSecondReturn) {
    Start();
    game.Script("GET", "commerce/payments/status/*", 500);
    for (const int polls : {3, 3, 0}) {
        ComeBack();
        EXPECT_THAT(TakePolls(), SizeIs(polls));
        EXPECT_FALSE(ShowsDialog());
    }
}

// A wait on scaled time would never end at a scale of 0 and would leave the overlay up.
TEST_F(Checkout, APollEndsAndLiftsTheOverlayWhileTimeStandsStill) {
    Start();
    Engine::Time::SetScale(0);
    ComeBack();
    EXPECT_THAT(TakePolls(), SizeIs(3));
    EXPECT_FALSE(Tovrin::Loading::IsVisible());
    Engine::Time::SetScale(1);
}

TEST_F(Checkout, AForgedSuccessGrantsNothingAndThePurchaseCanStillBePaid) {
    const std::string id = Start();
    FollowLink("success", id);
    // A success link is asked about 15 times, against three for a mere return in focus.
    EXPECT_THAT(TakePolls(), SizeIs(15));
    EXPECT_TRUE(UIDriver::Find("Payment Received"));
    game.Tap("OK");
    // Fetches the balance anew, so that the 0 is the server's figure and not an old label.
    game.Await(ShopScreen::UpdateUserCurrencyAsync());
    EXPECT_EQ(game.TextOf("Balance/Amount"), "0");

    game.Backend().SettlePayment(id, EPaymentStatus::Completed);
    ComeBack();
    ExpectConfirmed("400");
}

TEST_F(Checkout, AnIdFromOutsideCannotChangeTheRoute) {
    // Clears what opening the shop has requested, so that the next check speaks of the link alone.
    game.TakePaths();
    FollowLink("success", "..");
    EXPECT_THAT(game.TakePaths(), IsEmpty());
    // No purchase was started here: a success link is polled by the id it carries.
    FollowLink("success", "..%2F..%2F..%2Fauth%2Fme%3Fx");
    // The server logs a path after decoding it. Unencoded, these would have reached the profile's route.
    EXPECT_THAT(TakePolls(), AllOf(SizeIs(15), Each(Eq("../../../auth/me?x"))));
    EXPECT_EQ(Engine::Log::ExceptionCount(), 0);
}

TEST_F(Checkout, NoiseIsIgnoredAndAnyOtherResultDropsThePurchaseUnpolled) {
    const std::string id = StartAndSettle(EPaymentStatus::Completed);
    // The action differs from the accepted one in case only. Were it accepted, the failed status
    // would drop the purchase that is confirmed below.
    FollowLink("failed", id, "Payment_Result");
    SendMessage("null");
    SendMessage("{");
    EXPECT_TRUE(game.Logged("OnPayByCashResult: unreadable result: "));
    EXPECT_FALSE(Engine::PlatformMessages::Deliver("ShopScreen", "GoToTopupTab", ""));
    EXPECT_THAT(TakePolls(), IsEmpty());
    ComeBack();
    ExpectConfirmed("400");

    // Clears the request of the confirmed purchase before the cancelled one is checked.
    TakePolls();
    FollowLink("cancelled", Start());
    ComeBack();
    EXPECT_THAT(TakePolls(), IsEmpty());
    EXPECT_FALSE(ShowsDialog());
}

TEST_F(Checkout, LeavingTheShopForgetsThePurchase) {
    const std::string id = StartAndSettle(EPaymentStatus::Completed);
    game.Tap("Back");
    game.ui.Wait("HomeScreen");
    // The link arrives on the home screen, and the shop opened afterwards is a new one that knows
    // of no purchase.
    FollowLink("success", id);
    game.OpenScreen<ShopScreen>();
    ComeBack();
    EXPECT_THAT(TakePolls(), IsEmpty());
}

TEST_F(Checkout, APaymentIsConfirmedEvenWhenTheProfileDoesNotCome) {
    const std::string id = StartAndSettle(EPaymentStatus::Completed);
    game.Script("GET", "auth/me", 0);
    FollowLink("success", id);
    // The confirmation rests on the payment status alone; the balance stays at 0 because its
    // refresh failed.
    ExpectConfirmed("0");
}

TEST_F(Checkout, AnUnreadableStatusEndsOnlyThatCheck) {
    StartAndSettle(EPaymentStatus::Completed);
    game.Script("GET", "commerce/payments/status/*", 200, "<html>");
    // This check ends on the unreadable body but keeps the purchase, so the next return can
    // confirm it.
    ComeBack();
    EXPECT_FALSE(Tovrin::Loading::IsVisible());
    ComeBack();
    ExpectConfirmed("400");
}

TEST_F(Checkout, OnlyAWebAddressIsOpened) {
    // The purchase itself is accepted, but its address has a file scheme; it must be neither
    // opened nor polled later.
    game.ScriptData("POST", "commerce/payments/purchase-with-usd",
                    R"({"purchaseId":"p1","checkoutUrl":"file:///etc/passwd"})");
    Start();
    EXPECT_THAT(openedPages, IsEmpty());
    EXPECT_TRUE(UIDriver::Find("Purchase Failed"));
    ComeBack();
    EXPECT_THAT(TakePolls(), IsEmpty());
}

}  // namespace
