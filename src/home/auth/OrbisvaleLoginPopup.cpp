/*
 * Signs the player in by e-mail address and one-time code, in two steps that share one popup.
 * `SendCodeAsync` serves both the first request and the resend button; when a code is out it
 * stores the address and moves on to the code step, where `VerifyAsync` checks the entry and may
 * offer a switch to the account's existing player. `ShowAsync` waits on a single completion, which
 * success resolves as true and closing or destroying the popup as false. The resend countdown runs
 * beside all this and is cancelled when the e-mail step returns or the popup ends.
 */
#include "home/auth/OrbisvaleLoginPopup.h"

#include <algorithm>
#include <utility>

#include "analytics/driver/Analytics.h"
#include "backend/account/AccountService.h"
#include "engine/core/Text.h"
#include "engine/scene/Registration.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "framework/ui/Loading.h"
#include "framework/ui/UIButtonBase.h"
#include "framework/ui/UIService.h"

ENGINE_COMPONENT(OrbisvaleLoginPopup);

using namespace Engine;
using namespace Tovrin;
using Orbisvale::EButtonSoundType;
using Outcome = AccountService::Outcome;

namespace {

constexpr int kCodeLength = 6;

/// Something, one "@", something, a dot and something, with no white space. By hand, since `std::regex` knows only the
/// white space of ASCII.
bool LooksLikeEmail(const std::string& text) {
    const std::vector<std::string> sides = Text::Split(text, '@');
    if (sides.size() != 2 || sides[0].empty() || std::ranges::any_of(Text::Decode(text), Text::IsSpace)) return false;
    const std::size_t dot = sides[1].find('.', 1);
    return dot != std::string::npos && dot + 1 < sides[1].size();
}

}  // namespace

void OrbisvaleLoginPopup::Describe(Fields<OrbisvaleLoginPopup>& fields) {
    fields.Inherit<UIPopupBase>();
    fields.Add("emailStep", &OrbisvaleLoginPopup::emailStep)
        .Add("emailInput", &OrbisvaleLoginPopup::emailInput)
        .Add("sendCodeButton", &OrbisvaleLoginPopup::sendCodeButton)
        .Add("codeStep", &OrbisvaleLoginPopup::codeStep)
        .Add("codeSentText", &OrbisvaleLoginPopup::codeSentText)
        .Add("codeInput", &OrbisvaleLoginPopup::codeInput)
        .Add("verifyButton", &OrbisvaleLoginPopup::verifyButton)
        .Add("resendButton", &OrbisvaleLoginPopup::resendButton)
        .Add("resendButtonText", &OrbisvaleLoginPopup::resendButtonText)
        .Add("changeEmailButton", &OrbisvaleLoginPopup::changeEmailButton)
        .Add("messageText", &OrbisvaleLoginPopup::messageText)
        .Add("closeButton", &OrbisvaleLoginPopup::closeButton);
}

Task<> OrbisvaleLoginPopup::Initialize(std::shared_ptr<IViewModelBase> vm) {
    sendCodeButton->Bind(this, &OrbisvaleLoginPopup::SendCodeAsync);
    resendButton->Bind(this, &OrbisvaleLoginPopup::SendCodeAsync);
    changeEmailButton->Bind(this, &OrbisvaleLoginPopup::ShowEmailStep);
    verifyButton->Bind(this, &OrbisvaleLoginPopup::VerifyAsync, EButtonSoundType::Positive);
    closeButton->Bind(this, [this] { Finish(false); }, EButtonSoundType::Negative);

    emailInput->contentType = EContentType::Email;
    // Clearing before adding leaves this popup's handler as the only one, even if `Initialize`
    // runs again. Two handlers would request two codes for one submit.
    emailInput->submitted.Clear();
    emailInput->submitted.Add(this, [this](const std::string&) { SendCodeAsync().Forget(); });

    codeInput->contentType = EContentType::Integer;
    codeInput->characterLimit = kCodeLength;
    codeInput->keyFilter = [](char32_t character) { return character >= U'0' && character <= U'9'; };
    codeInput->changed.Clear();
    codeInput->changed.Add(this, &OrbisvaleLoginPopup::OnCodeChanged);
    codeInput->submitted.Clear();
    codeInput->submitted.Add(this, [this](const std::string&) { VerifyAsync().Forget(); });
    return UIPopupBase::Initialize(std::move(vm));
}

Task<bool> OrbisvaleLoginPopup::ShowAsync(Purpose wanted) {
    purpose = wanted;
    // The task is taken before the popup is shown and kept locally. `Complete` empties the
    // optional, so if the popup were closed during `Show`, there would be no completion left to
    // ask for a task.
    const Task<bool> result = completion.emplace().GetTask();
    SetTitle(purpose == Purpose::LinkGuest ? "Link a Orbisvale Account" : "Orbisvale Account");
    ShowEmailStep();
    co_await UIPopupBase::Show();
    co_return co_await result;
}

void OrbisvaleLoginPopup::ShowEmailStep() {
    StopResendCountdown();
    emailStep->SetActive(true);
    codeStep->SetActive(false);
    // Until a code has been sent there is no stored address, and what was typed stays. Coming back
    // from the code step brings up the last address used, ready for correction.
    if (!email.empty()) emailInput->SetText(email);
    SetMessage(purpose == Purpose::LinkGuest
                   ? "Your guest progress moves to this account, so you can play it on any device."
                   : "We'll email you a 6-digit code. No password needed.");
    emailInput->Focus();
}

void OrbisvaleLoginPopup::ShowCodeStep() {
    emailStep->SetActive(false);
    codeStep->SetActive(true);
    codeInput->SetText("");
    verifyButton->SetInteractable(false);
    if (codeSentText) codeSentText->SetText("Enter the code sent to " + email);
    SetMessage("");
    StartResendCountdown();
    codeInput->Focus();
}

Task<> OrbisvaleLoginPopup::SendCodeAsync() {
    // In the code step this is a resend, and it goes to the stored address whatever the hidden
    // input holds.
    const std::string candidate = codeStep->IsSwitchedOn() ? email : Text::Trim(emailInput->GetText());
    if (!LooksLikeEmail(candidate)) co_return SetMessage(AccountService::Describe(Outcome::InvalidEmail));

    Loading::Hold overlay;
    const auto account = co_await ServiceLocator::GetSceneServiceAsync<AccountService>();
    const Outcome outcome = co_await account->RequestCodeAsync(candidate);
    overlay.Release();

    // During a cooldown the code that was sent before still works.
    if (outcome == Outcome::Success || outcome == Outcome::Cooldown) {
        // Stored only when a code is out for it, so a refused address does not replace the one
        // that `VerifyAsync` will use.
        email = candidate;
        ShowCodeStep();
    }
    // This has to follow `ShowCodeStep`, which empties the message and would wipe the text.
    SetMessage(AccountService::Describe(outcome));
}

void OrbisvaleLoginPopup::OnCodeChanged(const std::string& value) {
    std::string digits = value;
    // Catches what gets past the key filter: "12a34" becomes "1234", and Verify stays off because
    // four digits are not six. The text is written back without notifying, or this handler would
    // be called again from within itself.
    if (std::erase_if(digits, [](char c) { return c < '0' || c > '9'; }) > 0) codeInput->SetTextWithoutNotify(digits);
    verifyButton->SetInteractable(digits.size() == kCodeLength);
}

Task<> OrbisvaleLoginPopup::VerifyAsync() {
    const std::string code = Text::Trim(codeInput->GetText());
    // Submitting the text field gets here without the button, so its disabled state alone does not
    // keep short codes out.
    if (Text::Length(code) != kCodeLength) co_return;

    Loading::Hold overlay;
    const auto account = co_await ServiceLocator::GetSceneServiceAsync<AccountService>();
    const bool linking = purpose == Purpose::LinkGuest;
    Outcome outcome = co_await account->VerifyCodeAsync(email, code, linking);
    overlay.Release();

    const bool switching = outcome == Outcome::AccountHasPlayer;
    if (switching) {
        // The overlay is already released, so the question can be answered. Refusing closes the
        // popup as unsuccessful, without switching the account.
        if (!co_await ConfirmSwitchToExistingPlayer()) co_return Finish(false);
        const Loading::Hold switchOverlay;
        outcome = co_await account->SwitchToAccountAsync();
    }

    if (outcome != Outcome::Success) {
        SetMessage(AccountService::Describe(outcome));
        // Only a wrong code is cleared for retyping. After other failures it stays in the field,
        // so the player can press Verify again. In both cases the popup remains open and
        // `ShowAsync` keeps waiting.
        if (outcome == Outcome::InvalidCode) {
            codeInput->SetText("");
            codeInput->Focus();
        }
        co_return;
    }

    // Switching is tested first because `linking` can be true as well, and a guest who took over
    // the account's player has not linked anything. A plain sign-in is left for the caller to
    // track.
    if (switching) {
        Analytics::OnPlayerChanged();
    } else if (linking) {
        Analytics::Track("account_linked");
    }
    Finish(true);
}

Task<bool> OrbisvaleLoginPopup::ConfirmSwitchToExistingPlayer() {
    return UIService::Ask({.title = "Account already has a player",
                           .content = "This Orbisvale Account already has its own player. Play that player instead?\n\n"
                                      "The guest progress on this device will be lost."});
}

void OrbisvaleLoginPopup::StartResendCountdown() {
    // The old countdown is cancelled before the new token is taken. In the other order the new
    // countdown would be cancelled too, and without the cancel two would write to the same button.
    StopResendCountdown();
    RunResendCountdown(resendCountdown.Token()).Forget();
}

Task<> OrbisvaleLoginPopup::RunResendCountdown(CancellationToken token) {
    resendButton->SetInteractable(false);
    // Counts from 60 down to 1 with a one-second wait after each text, so the button returns after
    // about a minute. The token goes into each wait, so cancelling need not wait for the count to
    // end.
    for (int left = ResendCooldownSeconds; left > 0; --left) {
        if (resendButtonText) resendButtonText->SetText(fmt::format("Resend ({}s)", left));
        co_await Wait::Seconds(1, token);
    }
    if (resendButtonText) resendButtonText->SetText("Resend code");
    resendButton->SetInteractable(true);
}

void OrbisvaleLoginPopup::SetMessage(const std::string& text) {
    if (!messageText) return;
    messageText->SetText(text);
    // An empty text switches the node off instead of leaving a blank label active.
    messageText->GetNode()->SetActive(!text.empty());
}

void OrbisvaleLoginPopup::Finish(bool success) {
    Hide();
    Complete(success);
}

void OrbisvaleLoginPopup::Complete(bool success) {
    StopResendCountdown();
    // `Finish` and a later `OnScreenDestroyed` both get here. The exchange lets only the first one
    // find a completion, so the false sent on destruction cannot replace a success.
    if (const auto open = std::exchange(completion, std::nullopt)) open->TrySetResult(success);
}

void OrbisvaleLoginPopup::OnScreenDestroyed() {
    // Destruction counts as closing without success: the waiting caller receives false, not a
    // `Cancelled` exception.
    Complete(false);
    UIPopupBase::OnScreenDestroyed();
}
