/// The two pages that a player must accept before starting. Only the backend remembers the answers, so the flow runs
/// in full at every start and skips what has been accepted.
#include <utility>

#include "analytics/driver/Analytics.h"
#include "backend/account/AccountService.h"
#include "engine/tasks/Wait.h"
#include "framework/ui/UIService.h"
#include "home/auth/AgreementPopup.h"
#include "home/auth/AuthenticationScreen.h"

using namespace Engine;
using Tovrin::ServiceLocator;

Task<> AuthenticationScreen::ShowAgreementFlow() {
    AgreementOutcome outcome = co_await ShowAgreementStep(
        {AgreementPopup::TERM_OF_SERVICE_KEY, "Terms of Service",
         "By continuing, you agree to our Terms of Service and acknowledge that you have read our Terms of Service.",
         "terms_of_service", 1});
    if (outcome == AgreementOutcome::Accepted) {
        // `Answer` sets the result before it closes its popup, so this flow may resume in the
        // middle of that press. The wait keeps the second popup from being created there.
        co_await Wait::NextFrame();
        outcome = co_await ShowAgreementStep({AgreementPopup::PRIVACY_POLICY_KEY, "Privacy Policy",
                                              "By continuing, you agree to our Privacy Policy.", "privacy_policy", 2});
    }

    // `SignedOut` switches neither group, because the screen may already have been destroyed by
    // then.
    if (outcome == AgreementOutcome::Accepted) ShowStartGroup();
    if (outcome == AgreementOutcome::Unavailable) ShowLoginGroup();
}

// The step is taken by value, so the coroutine owns its texts through every round of the loop.
Task<AuthenticationScreen::AgreementOutcome> AuthenticationScreen::ShowAgreementStep(AgreementStep step) {
    bool wentBack = false;
    // The backend can sign the player out at any request, and that replaces this screen.
    while (!IsDestroyed()) {
        // Each round needs a new popup, since one instance accepts a single press and its
        // completion source is then used up.
        const auto popup = co_await UIService::CreatePopup<AgreementPopup>();
        popup->SetTitle(step.title);
        // The empty braces make a fresh completion source. Without one `ShowAsync` would return
        // false at once, and that would be taken for a refusal here.
        popup->SetCompletionSource({}).SetCloseButtonText("Decline").SetAcceptButtonText("Accept");
        popup->SetContent(step.content).SetViewMode(false).SetPageKey(step.pageKey).Build();
        // The flag serves one round only. If the player goes back from declining, the next popup
        // starts on Decline; if that one fails to load and is tried again, the third starts on
        // Accept.
        if (std::exchange(wentBack, false)) popup->StartOnDecline();
        const bool accepted = co_await popup->ShowAsync();

        // This has to be checked before `accepted`, which is false after a failed load too.
        if (popup->LoadFailed()) {
            Log::Info("Could not load {}", step.pageKey);
            co_await UIService::AfterDialogs();
            // The screen may have gone while other dialogs were being waited for. Leaving the loop
            // then reports `SignedOut`, so no retry is offered on a screen that no longer exists.
            if (IsDestroyed()) break;
            if (!co_await OfferRetry(step.title)) co_return AgreementOutcome::Unavailable;
        } else {
            Log::Info("User accepted {}: {}", step.pageKey, accepted);
            if (accepted) {
                TrackConsentStep(step, popup->WasAnswered() ? "accepted" : "skipped");
                co_return AgreementOutcome::Accepted;
            }
            if (co_await ConfirmDeclineSignsOut()) {
                TrackConsentStep(step, "declined");
                Analytics::FlushNow();  // Signing out drops whatever has not been sent.
                co_await (co_await ServiceLocator::GetSceneServiceAsync<AccountService>())->SignOut();
                break;
            }
            wentBack = true;
        }
        co_await Wait::NextFrame();
    }
    co_return AgreementOutcome::SignedOut;
}

Task<bool> AuthenticationScreen::OfferRetry(std::string title) {
    return UIService::Ask({.title = "Could not load the " + std::move(title),
                           .content = "Please check your connection and try again.",
                           .yes = "Try again",
                           .no = "Back"});
}

Task<bool> AuthenticationScreen::ConfirmDeclineSignsOut() {
    const auto account = co_await ServiceLocator::GetSceneServiceAsync<AccountService>();
    // The warning concerns guest progress, so anyone else declines without a second question.
    if (!account || !account->IsGuest()) co_return true;
    co_return co_await UIService::Ask({.title = "Decline and sign out?",
                                       .content = "Declining signs you out, and this device's guest progress is "
                                                  "erased. Link a Orbisvale Account first if you want to keep it.",
                                       .yes = "Sign out",
                                       .no = "Go back"});
}

// Going back from a refusal and failing to load a page send nothing. The results sent are
// "accepted", "skipped" for a page accepted earlier, and "declined".
void AuthenticationScreen::TrackConsentStep(const AgreementStep& step, const char* result) {
    Analytics::Track("consent_step", {{"step", step.step}, {"index", step.index}, {"result", result}});
}
