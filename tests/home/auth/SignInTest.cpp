/*
 * Drives the sign-in flow through its own buttons and dialogs: guest sign-in, sign-in by an
 * emailed code, the two consent pages, signing out and linking a guest to an account. A reply is
 * scripted on the local server before the tap that requests it; then the shown texts, the session,
 * the logged requests and the analytics events are compared. The fixture's `Tap` and `Submit` let
 * everything come to rest afterwards. Where a test has to act while a reply is still on its way,
 * it goes through `ui` directly instead.
 */
#include "backend/account/AccountService.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"
#include "engine/ui/UISystem.h"
#include "framework/ui/UIDialogBase.h"
#include "home/HomeSceneTest.h"
#include "home/auth/AgreementPopup.h"
#include "home/auth/AuthenticationScreen.h"
#include "home/auth/OrbisvaleLoginPopup.h"

using namespace Engine;
using namespace testing;
using HomeServices::Api;

namespace {

constexpr const char* kEmail = "ada@example.com";

class SignIn : public HomeSceneTest {
protected:
    // The target must exist and be the very node that carries the Button, as neither lookup is
    // checked.
    static bool IsInteractable(std::string_view target) {
        return UIDriver::Find(target)->GetComponent<Button>()->IsInteractable();
    }

    // Hands back the task unawaited, because it ends only with the popup: awaiting it here would
    // leave the test no chance to tap anything.
    Task<bool> OpenLinkPopup() {
        const auto popup = game.Await(UIService::CreatePopup<OrbisvaleLoginPopup>());
        Task<bool> linked = popup->ShowAsync(OrbisvaleLoginPopup::Purpose::LinkGuest);
        walk.Settle();
        return linked;
    }

    static AccountService& Account() { return Tovrin::ServiceLocator::GetPlainService<AccountService>(); }
};

// Three kinds of failure, each of which must lead back to a guest button that can be tapped: a
// refused sign-in, a failing request, and a reply that cannot be read.
TEST_F(SignIn, AFailureAtAnyStepLeavesTheChoices) {
    Fail("POST", "auth/guest", 403);
    Tap("Play as guest");
    EXPECT_THAT(ui.Texts(), IsSupersetOf({"Guest Login", "This account has been disabled. Please contact support."}));
    Tap("OK");

    // Both requests belong to the guest sign-in, so failing either with the default status of 500
    // brings up a dialog for OK to close.
    for (const char* route : {"auth/me", "battles/settings"}) {
        Fail("GET", route);
        Tap("Play as guest");
        Tap("OK");
        EXPECT_TRUE(UIDriver::CanTap("Play as guest")) << route;
    }
    // The status is a success here but the body is no JSON. That the terms were not requested in
    // any round shows that consent comes after all of these steps.
    Fail("GET", "auth/me", 200, "<html>");
    Tap("Play as guest");
    EXPECT_TRUE(UIDriver::CanTap("Play as guest"));
    EXPECT_THAT(Sent("pages/terms-of-service"), IsEmpty());
}

TEST_F(SignIn, QuittingWarnsAGuestAndThenSignsOut) {
    // The two Accepts answer the terms and then the privacy policy, which stand between the guest
    // and the Quit button.
    for (const char* target : {"Play as guest", "Accept", "Accept", "Quit", "No"}) Tap(target);
    EXPECT_FALSE(game.App().IsQuitRequested());
    EXPECT_TRUE(Api().HasSession());
    Tap("Quit");
    Tap("Yes");
    EXPECT_TRUE(game.App().IsQuitRequested());
    EXPECT_FALSE(Api().HasSession());
}

TEST_F(SignIn, ConsentIsFetchedAgainAfterTryAgainAndGoBack) {
    // The wildcard also covers the terms, the first page to be fetched.
    Fail("GET", "pages/*");
    Tap("Play as guest");
    EXPECT_FALSE(Sees("Could not load the Terms of Service")) << "not over the request's own error dialog";
    Tap("OK");
    EXPECT_TRUE(Sees("Could not load the Terms of Service"));
    for (const char* target : {"Try again", "Decline", "Go back"}) Tap(target);
    EXPECT_EQ(CountOf<UIDialogBase>(), 0);
    // One request that failed, one for "Try again" and one for "Go back", which loads the page
    // anew instead of showing the old one.
    EXPECT_THAT(Sent("pages/terms-of-service"), SizeIs(3));
    // Declining and then going back is no answer yet, so no step is recorded.
    EXPECT_THAT(Events("consent_step"), IsEmpty());

    // Scripted before Accept, since accepting the terms is what requests the next page. Leaving
    // that page by Back returns to the choices but, unlike a decline, keeps the session.
    Fail("GET", "pages/*", 200, "<html>");
    Tap("Accept");
    Tap("Back");
    EXPECT_TRUE(UIDriver::CanTap("Play as guest"));
    EXPECT_TRUE(Api().HasSession());
    EXPECT_EQ(CountOf<AgreementPopup>(), 0);
}

TEST_F(SignIn, OnlyTheFirstAnswerCounts) {
    Tap("Play as guest");
    // The late reply keeps the first Accept in flight while the other two taps arrive. The
    // fixture's `Tap` would wait it out, hence `ui.Tap` below.
    game.DelayNextReply("POST", "pages/terms-of-service/read", 2);
    for (const char* target : {"Accept", "Accept", "Decline"}) ui.Tap(target);
    ui.Wait("Privacy Policy");
    EXPECT_THAT(Sent("pages/terms-of-service/read"), SizeIs(1));
    EXPECT_THAT(Events("consent_step"), ElementsAre("1 accepted terms_of_service"));
}

// The player cannot accept what they could not read: a blank page, or one that is refused, leaves Decline alone.
TEST_F(SignIn, TermsThatCannotBeShownCannotBeAccepted) {
    // A hundred rows with one cell of 100,000 columns each ask for 10,000,000 columns in total,
    // from about 2.4 KB of text.
    std::string costly = "<table>";
    for (int row = 0; row < 100; ++row) costly += "<tr><td colspan=100000>x";
    const std::pair<std::string, bool> pages[] = {{"", false}, {"<p> </p><div></div>", false}, {costly, true}};
    Tap("Play as guest");
    for (const auto& [content, refused] : pages) {
        // Must be scripted before "Go back", which fetches the page that this round is about. The
        // terms opened first are the server's own, so there is something to decline.
        Reply("GET", "pages/terms-of-service", {{"content", content}, {"lastReadDate", ""}});
        Tap("Decline");
        Tap("Go back");
        // The costly page also raises a dialog, which has to be closed; the blank ones raise none.
        if (refused) Tap("OK");
        EXPECT_TRUE(Sees("Accept")) << content.substr(0, 20);
        EXPECT_FALSE(IsInteractable("Actions/Accept")) << content.substr(0, 20);
    }
    // Nothing is scripted now, so the server's own terms return, and Accept must work again after
    // the three bad pages.
    Tap("Decline");
    Tap("Go back");
    EXPECT_TRUE(IsInteractable("Actions/Accept"));
    Tap("Accept");
    ui.Wait("Privacy Policy");
    EXPECT_THAT(Sent("pages/terms-of-service/read"), SizeIs(1));
}

// Nothing is pressed unseen: after a tap the first Enter shows the ring on Accept, and the next accepts.
TEST_F(SignIn, AfterATapOnThePageEnterShowsAcceptAndThenAccepts) {
    Tap("Play as guest");
    Tap("WebView");
    ui.Key(EKey::Enter);
    walk.Settle();
    EXPECT_FALSE(UIDriver::Find("Privacy Policy"));
    // Asserted, not expected, because the next line goes through the focused element.
    ASSERT_TRUE(Shared<UISystem>().IsFocusRingShown());
    EXPECT_EQ(Shared<UISystem>().Focused()->GetNode()->name, "Accept");
    ui.Key(EKey::Enter);
    ui.Wait("Privacy Policy");
}

// A guest who declines is offered "Go back"; a player with an account is signed out at once.
TEST_F(SignIn, AnAccountThatDeclinesIsNotAsked) {
    Tap("Orbisvale Account");
    SignInWithCode(kEmail);
    Tap("Decline");
    EXPECT_FALSE(Api().HasSession());
    EXPECT_TRUE(UIDriver::CanTap("Play as guest"));
}

TEST_F(SignIn, AForcedSignOutTakesThePageAndTheFlowWithIt) {
    Tap("Play as guest");
    // Without a page on show first, finding it empty after the sign-out would prove nothing.
    ASSERT_NE(Page(), "");
    game.Await(Account().SignOut());
    walk.Settle();
    EXPECT_EQ(Page(), "");
    // Hidden screens are counted too, so the flow has not left a second one underneath.
    EXPECT_EQ(CountOf<UIScreenBase>(), 1);
    EXPECT_TRUE(UIDriver::CanTap("Play as guest"));
}

TEST_F(SignIn, APageThatIsOnlyViewedHasOneButtonAndIsNotMarkedRead) {
    Tap("Play as guest");
    // Clears the consent page that the guest sign-in opened, so that what is seen below belongs to
    // the popup in view mode.
    game.Await(UIService::Clear());
    const auto popup = game.Await(UIService::CreatePopup<AgreementPopup>());
    game.Await(popup->SetViewMode(true).SetPageKey(AgreementPopup::PRIVACY_POLICY_KEY).Build().Show());
    walk.Settle();
    EXPECT_THAT(Page(), HasSubstr("What is kept"));
    EXPECT_FALSE(Sees("Accept") || Sees("Decline"));
    Tap("Close");
    // The handle turns false once the popup is destroyed, so Close does more than hide it.
    EXPECT_FALSE(popup);
    EXPECT_THAT(Sent("pages/privacy/read"), IsEmpty());
}

TEST_F(SignIn, OnlyAWellFormedAddressIsSent) {
    Tap("Orbisvale Account");
    const auto field = UIDriver::Find("Email")->GetComponent<TextField>();
    // In order: nothing at all, a domain without a dot, a space inside, nothing before the at
    // sign, two at signs, and a domain that starts or ends with its dot.
    for (const char* address : {"", "a@b", "a b@c.d", "@b.c", "a@b@c.d", "a@.c", "a@b."}) {
        field->SetText(address);
        ui.Tap("Send code");
        EXPECT_EQ(TextOf("Message"), "Please enter a valid email address.") << address;
    }
    EXPECT_THAT(Sent("v1/otp/request"), IsEmpty());

    // Spaces around the address are trimmed rather than refused, and one character on either side
    // of the dot is enough.
    field->SetText(" a@b.c ");
    Tap("Send code");
    EXPECT_TRUE(Sees("Enter the code sent to a@b.c"));
}

TEST_F(SignIn, TheCodeIsSixDigitsAndAWrongOneIsEmptied) {
    Tap("Orbisvale Account");
    Submit(kEmail);
    const auto field = UIDriver::Find("Code")->GetComponent<TextField>();
    // The minus sign and the letter are dropped, which leaves five digits. That is one short, so
    // Enter sends nothing.
    Submit("-12a345");
    EXPECT_EQ(field->GetText(), "12345");
    EXPECT_FALSE(IsInteractable("Others/Resend") || IsInteractable("CodeStep/Verify"));
    EXPECT_THAT(Sent("v1/otp/verify"), IsEmpty());

    // The real code differs from run to run, so the wrong one is chosen to differ from it even if
    // it happens to be 123456.
    field->SetText(game.Backend().LastSignInCode(kEmail) == "123456" ? "654321" : "123456");
    Tap("Verify");
    EXPECT_THAT(TextOf("Message"), StartsWith("That code is wrong"));
    EXPECT_EQ(field->GetText(), "");
    EXPECT_TRUE(field->IsSelected());

    Tap("Close");
    // Neither the wrong code nor closing the popup counts as a login.
    EXPECT_THAT(Events("login"), IsEmpty());
}

TEST_F(SignIn, TheResendCountdownRestartsWithEverySend) {
    // Time passes in frames of a quarter second, so 10 seconds are 40 frames and the caption falls
    // from 60 to 50.
    const auto pass = [&](int seconds) {
        for (int quarter = 0; quarter < seconds * 4; ++quarter) game.Frame(0.25f);
    };
    Tap("Orbisvale Account");
    Submit(kEmail);
    pass(10);
    EXPECT_EQ(TextOf("Resend/Caption"), "Resend (50s)");

    Tap("Change email");
    Tap("Send code");
    // The server turns down a second code this soon, yet the countdown starts again from 60.
    EXPECT_THAT(TextOf("Message"), StartsWith("A code was just sent"));
    EXPECT_EQ(TextOf("Resend/Caption"), "Resend (60s)");
    pass(59);
    EXPECT_EQ(TextOf("Resend/Caption"), "Resend (1s)");
    // 59 and 1 seconds make up the full 60, after which the button can be tapped. The three
    // requests are the first send, the one after "Change email" and this one.
    pass(1);
    Tap("Resend code");
    EXPECT_THAT(Sent("v1/otp/request"), AllOf(SizeIs(3), Each(HasSubstr(kEmail))));
}

TEST_F(SignIn, LinksAGuestOrOffersTheAccountsOwnPlayer) {
    game.Await(Account().SignInAsGuestAsync());
    Task<bool> linked = OpenLinkPopup();
    EXPECT_TRUE(Sees("Link a Orbisvale Account"));
    SignInWithCode(kEmail);
    EXPECT_TRUE(game.Await(linked));
    EXPECT_THAT(Events("account_linked"), SizeIs(1));

    // A popup that is cleared away by a sign-out must still end its task, with false, or whoever
    // awaits it would hang.
    linked = OpenLinkPopup();
    game.Await(Account().SignOut());
    EXPECT_FALSE(game.Await(linked)) << "cleared away";

    game.Await(Account().SignInAsGuestAsync());
    // The address already has a player from the linking above, so a new guest is asked whether to
    // switch. "No" keeps the guest and yields false, which leaves the second round a guest to
    // switch from.
    for (const bool switches : {false, true}) {
        linked = OpenLinkPopup();
        SignInWithCode(kEmail);
        Analytics::Track("of_the_guest");
        Tap(switches ? "Yes" : "No");
        EXPECT_EQ(game.Await(linked), switches);
        EXPECT_EQ(Account().IsGuest(), !switches);
    }
    // The event tracked as the guest must not stay queued once the account's player has taken
    // over.
    EXPECT_THAT(Analytics::Core()->SaveToJson(), Not(AnyOf(HasSubstr("account_linked"), HasSubstr("of_the_guest"))));
}

}  // namespace
