/*
 * Decides whether the shop may open, asking a signed-in guest to link an account first. Declining,
 * a missing or unsuccessful popup, or still being a guest afterwards refuses entry.
 */
#include "backend/account/AccountGate.h"

#include "backend/account/AccountService.h"
#include "backend/account/ReloadPlayer.h"
#include "framework/ui/UIService.h"
#include "home/auth/OrbisvaleLoginPopup.h"

Engine::Task<bool> AccountGate::AllowShopAsync() {
    const auto account = co_await Tovrin::ServiceLocator::GetSceneServiceAsync<AccountService>();
    if (!account || !account->IsAuthenticated() || !account->IsGuest()) co_return true;

    const bool wantsToLink = co_await UIService::Ask(
        {.title = "Account Required",
         .content = "Link a Orbisvale Account to use the Shop. Your guest progress is kept.\n\nLink one now?"});
    if (!wantsToLink) co_return false;

    const auto popup = co_await UIService::CreatePopup<OrbisvaleLoginPopup>();
    if (!popup || !co_await popup->ShowAsync(OrbisvaleLoginPopup::Purpose::LinkGuest)) co_return false;
    // The account's own mode has the last word, even after the popup reports success.
    if (account->IsGuest()) co_return false;

    // Awaited before the caller is let in, so that the reload has been attempted for the linked
    // player by the time the shop opens.
    co_await ReloadPlayer();
    co_return true;
}
