/*
 * Takes the player from the title screen through sign-in and consent to the start button. `Show`
 * first tries the stored session; without a usable one it offers the sign-in choices, and both the
 * guest and the account route continue in `OnSignedIn`. The profile is fetched into the shared
 * game data before the consent flow begins, and the outcome of that flow decides which of the two
 * groups stays visible. Only one group is meant to be active at a time, which is why they are
 * switched together.
 */
#include "home/auth/AuthenticationScreen.h"

#include "analytics/driver/Analytics.h"
#include "backend/account/AccountService.h"
#include "engine/scene/Application.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Label.h"
#include "framework/ui/Loading.h"
#include "framework/ui/UIButtonBase.h"
#include "framework/ui/UIService.h"
#include "home/HomeScreen.h"
#include "home/HomeServices.h"
#include "home/auth/OrbisvaleLoginPopup.h"

ENGINE_COMPONENT(AuthenticationScreen);

using namespace Engine;
using namespace HomeServices;
using namespace Tovrin;
using Orbisvale::EButtonSoundType;

void AuthenticationScreen::Describe(Fields<AuthenticationScreen>& fields) {
    fields.Add("guestLoginButton", &AuthenticationScreen::guestLoginButton)
        .Add("accountLoginButton", &AuthenticationScreen::accountLoginButton)
        .Add("twitterLoginButton", &AuthenticationScreen::twitterLoginButton)
        .Add("facebookLoginButton", &AuthenticationScreen::facebookLoginButton)
        .Add("closeButton", &AuthenticationScreen::closeButton)
        .Add("loginGroup", &AuthenticationScreen::loginGroup)
        .Add("startGameGroup", &AuthenticationScreen::startGameGroup)
        .Add("startGameButton", &AuthenticationScreen::startGameButton)
        .Add("socialLoginButton", &AuthenticationScreen::socialLoginButton)
        .Add("socialLoginCloseButton", &AuthenticationScreen::socialLoginCloseButton)
        .Add("welcomeText", &AuthenticationScreen::welcomeText);
}

Task<> AuthenticationScreen::Initialize(std::shared_ptr<IViewModelBase> vm) {
    guestLoginButton->Bind(this, &AuthenticationScreen::OnGuestLogin);
    accountLoginButton->Bind(this, &AuthenticationScreen::OnAccountLogin);
    // The named click entries are dropped first, so that none of them runs beside
    // `OnAccountLogin`.
    socialLoginButton->clicked.named.clear();
    socialLoginButton->Bind(this, &AuthenticationScreen::OnAccountLogin);
    startGameButton->Bind(this, &AuthenticationScreen::OnStartGameButtonClicked);
    closeButton->Bind(this, &AuthenticationScreen::OnCloseButtonClicked, EButtonSoundType::Negative);
    if (socialLoginCloseButton) socialLoginCloseButton->SetButtonSoundType(EButtonSoundType::Negative);

    // Inactive nodes are searched as well, so the caption is set even if the label is switched off
    // at this moment.
    if (const auto label = accountLoginButton->GetNode()->FindComponentBelow<Label>(ESearch::IncludeInactive)) {
        label->SetText(AccountButtonLabel);
    }
    for (const auto& unsupported : {twitterLoginButton, facebookLoginButton}) {
        if (unsupported) unsupported->GetNode()->SetActive(false);
    }
    return UIScreenBase::Initialize(std::move(vm));
}

Task<> AuthenticationScreen::Show() {
    co_await UIScreenBase::Show();
    const auto account = co_await ServiceLocator::GetSceneServiceAsync<AccountService>();
    // The profile is requested only for a signed-in player. A session whose profile cannot be
    // fetched ends at the sign-in choices, just like having no session.
    if (!account->IsAuthenticated() || !co_await FetchProfile()) co_return ShowLoginGroup();

    // The start group is already up while consent is being asked for. If a page turns out to be
    // unavailable, `ShowAgreementFlow` switches back to the sign-in choices.
    ShowStartGroup();
    co_await ShowAgreementFlow();
}

void AuthenticationScreen::ShowLoginGroup() {
    loginGroup->SetActive(true);
    startGameGroup->SetActive(false);
}

void AuthenticationScreen::ShowStartGroup() {
    loginGroup->SetActive(false);
    startGameGroup->SetActive(true);
    // The name is read at the time of the call, so `FetchProfile` has to come first. Without a
    // profile the text is emptied instead of keeping an earlier player's name.
    welcomeText->SetText(GameData().UserData ? GameData().UserData->username : "");
}

Task<> AuthenticationScreen::OnGuestLogin() {
    Loading::Hold overlay;
    const auto account = co_await ServiceLocator::GetSceneServiceAsync<AccountService>();
    const AccountService::Outcome outcome = co_await account->SignInAsGuestAsync();
    // Ended here so that the error dialog does not open under the overlay. `OnSignedIn` takes a
    // hold of its own.
    overlay.Release();
    if (outcome != AccountService::Outcome::Success) {
        UIService::ShowErrorDialog(AccountService::Describe(outcome), {}, "Guest Login").Forget();
        co_return;
    }

    Analytics::Track("login", {{"method", "guest"}});
    co_await OnSignedIn();
}

Task<> AuthenticationScreen::OnAccountLogin() {
    const auto popup = co_await UIService::CreatePopup<OrbisvaleLoginPopup>();
    // No popup and a popup closed without success end alike: nothing is tracked, and the choices
    // remain on screen.
    if (!popup || !co_await popup->ShowAsync(OrbisvaleLoginPopup::Purpose::Login)) co_return;

    Analytics::Track("login", {{"method", "account"}});
    co_await OnSignedIn();
}

Task<> AuthenticationScreen::OnSignedIn() {
    // `FetchProfile` holds the overlay only for its own request. This outer hold bridges the step
    // to `InitUserData`, which has none.
    Loading::Hold overlay;
    // After either failure the choices stay, and pressing one signs in anew.
    if (!co_await FetchProfile() || !co_await InitUserData()) co_return;
    // The consent pages wait for the player, and the hold would otherwise last through all of
    // that.
    overlay.Release();
    co_await ShowAgreementFlow();
}

Task<bool> AuthenticationScreen::FetchProfile() {
    const Loading::Hold overlay;
    const auto reply = co_await UnlessUnreadable(Api().GetAsync<AuthMeResponse>(APIDefines::AUTH_ME_API));
    // No reply, an unreadable one and one without data all count as failure, and `UserData` then
    // keeps its previous value.
    if (!reply || !reply->data) co_return false;
    GameData().UserData = reply->data;
    co_return true;
}

Task<bool> AuthenticationScreen::InitUserData() {
    // A failed load stops here, so the game data is not initialized without its configuration.
    if (!co_await Config().LoadDatas(/*forceReload=*/true)) co_return false;
    co_await GameData().InitializeAsync();
    co_return true;
}

Task<> AuthenticationScreen::OnStartGameButtonClicked() {
    co_await UIService::ShowScreen<Orbisvale::UI::Screen::HomeScreen>();
}

Task<> AuthenticationScreen::OnCloseButtonClicked() {
    const auto account = co_await ServiceLocator::GetSceneServiceAsync<AccountService>();
    if (account->IsAuthenticated()) {
        const YesNoQuestion warning{
            .title = "Sign-out Confirmation",
            .content = "Signing out will erase your guest progress. Link a Orbisvale Account in Settings to keep it."};
        // Only a guest is asked, since only guest progress is lost by signing out. Refusing leaves
        // the player signed in and the application running.
        if (account->IsGuest() && !co_await UIService::Ask(warning)) co_return;
        // Awaited, so that the application does not quit with the sign-out half done.
        co_await account->SignOut();
    }
    Application::Current().Quit();
}
