/*
 * Handles the account part of the settings: linking, signing out and opening the deletion popup.
 * ReloadAccountRow draws the row and the delete button from the account's current state, and runs
 * both at initialization and after a login that did not turn a guest into an account. When a guest
 * does become linked, the popup closes and the player is loaded anew instead.
 */
#include "backend/account/AccountService.h"
#include "backend/account/ReloadPlayer.h"
#include "framework/ui/UIButtonBase.h"
#include "framework/ui/UIService.h"
#include "home/auth/OrbisvaleLoginPopup.h"
#include "home/settings/DeletePopup.h"
#include "home/settings/SettingsPopup.h"
#include "home/settings/SocialBindingUI.h"

using namespace Engine;
using namespace Tovrin;

namespace {

/// Empty for a guest.
std::string LinkedAs(const AccountService& account) {
    // A linked account without an email gives "Linked" rather than an empty string, because the
    // row takes empty text to mean that nothing is linked and would show its Link button.
    if (account.IsGuest()) return {};
    const std::string email = account.Email().value_or("");
    return email.empty() ? "Linked" : email;
}

/// Starts afresh, since whatever is on the screen may belong to the guest.
Task<> EnterAsLinkedPlayer(std::string email) {
    co_await UIService::Clear();
    co_await ReloadPlayer();
    UIService::ShowHomeScreen().Forget();
    UIService::ShowNotificationDialog("Your Orbisvale Account (" + email + ") is now linked.", "Orbisvale Account")
        .Forget();
}

}  // namespace

// Call this after Initialize has finished, since ReloadAccountRow makes the first row visible
// again and sets the delete button anew.
void SettingsPopup::HideAccountButtonsInBattle() {
    btnDeleteAccount->GetNode()->SetActive(false);
    btnSignOut->GetNode()->SetActive(false);
    for (const Ref<SocialBindingUI>& row : socialBindingUIs) row->Hide();
}

Task<> SettingsPopup::ReloadAccountRow() {
    const auto account = co_await ServiceLocator::GetSceneServiceAsync<AccountService>();
    for (const Ref<SocialBindingUI>& row : socialBindingUIs) {
        if (row == socialBindingUIs.front()) {
            row->ShowOrbisvaleAccount(LinkedAs(*account), [this] { OnLinkAccountClicked().Forget(); });
        } else {
            row->Hide();
        }
    }
    btnDeleteAccount->GetNode()->SetActive(!account->IsGuest());
}

Task<> SettingsPopup::OnLinkAccountClicked() {
    const auto login = co_await UIService::CreatePopup<OrbisvaleLoginPopup>();
    if (!login) co_return;
    const auto account = co_await ServiceLocator::GetSceneServiceAsync<AccountService>();
    // Noted before the login, which can change the mode; afterwards a fresh link could not be told
    // from an account that was there already.
    const bool wasGuest = account->IsGuest();
    if (!co_await login->ShowAsync(OrbisvaleLoginPopup::Purpose::LinkGuest)) co_return;

    if (wasGuest && account->CurrentMode() == AccountService::Mode::Account) {
        Hide();
        co_await EnterAsLinkedPlayer(account->Email().value_or(""));
    } else {
        co_await ReloadAccountRow();
    }
}

Task<> SettingsPopup::OnButtonSignOutClicked() {
    const auto account = co_await ServiceLocator::GetSceneServiceAsync<AccountService>();
    // Only a guest is asked, because a guest's progress is lost on signing out. Answering no
    // leaves the popup open.
    if (account->IsAuthenticated() && account->IsGuest()) {
        const bool isSure = co_await UIService::Ask(
            {.title = "Sign-out Confirmation",
             .content = "Signing out will erase your guest progress. Link a Orbisvale Account first to keep it."});
        if (!isSure) co_return;
    }
    Hide();
    co_await account->SignOut();
}

Task<> SettingsPopup::OnButtonDeleteAccountClicked() {
    if (const auto popup = co_await UIService::CreatePopup<DeletePopup>()) popup->Show().Forget();
}
