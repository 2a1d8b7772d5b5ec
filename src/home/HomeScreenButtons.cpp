/// Where the home screen's buttons lead.
#include "backend/account/AccountGate.h"
#include "framework/ui/TutorialDialog.h"
#include "framework/ui/UIButtonBase.h"
#include "framework/ui/UIService.h"
#include "home/HomeScreen.h"
#include "home/roster/HeroRosterScreen.h"
#include "home/settings/ChangeNamePopup.h"
#include "home/settings/SettingsPopup.h"
#include "home/shop/ShopScreen.h"
#include "home/worldmap/WorldmapScreen.h"

using namespace Engine;

namespace Orbisvale::UI::Screen {

// Initialize calls this first, before its first await.
void HomeScreen::BindButtons() {
    btnStartGame->Bind(this, &HomeScreen::OnStartGameButtonClicked);
    btnTutorial->Bind(this, &HomeScreen::OnTutorialButtonClicked);
    btnHero->Bind(this, &HomeScreen::OnHeroButtonClicked);
    btnShop->Bind(this, &HomeScreen::OnShopButtonClicked);
    btnSettings->Bind(this, &HomeScreen::OnButtonSettingsClicked);
    btnChangeName->Bind(this, &HomeScreen::OnButtonChangeNameClicked);
}

Task<> HomeScreen::OnStartGameButtonClicked() {
    co_await UIService::ShowScreen<WorldmapScreen>();
}

void HomeScreen::OnTutorialButtonClicked() {
    // Started and left to run, so the click handler returns at once.
    TutorialDialog::ShowTutorial().Forget();
}

Task<> HomeScreen::OnHeroButtonClicked() {
    // Relies on the service that Initialize stored. The manager is kept in a local, so the rest of
    // the coroutine does not go back to this screen's member for it.
    const auto screens = uiService->ScreenManager;
    co_await screens->CreateAndShow<HeroRosterScreen>();
}

Task<> HomeScreen::OnShopButtonClicked() {
    // The gate is awaited first; when it refuses, the player stays on the home screen.
    if (co_await AccountGate::AllowShopAsync()) co_await UIService::ShowScreen<ShopScreen>();
}

// Only the popup's creation is awaited. Its Show is left to run, so this handler ends without
// waiting for the popup.
Task<> HomeScreen::OnButtonSettingsClicked() {
    (co_await UIService::CreatePopup<SettingsPopup>())->Show().Forget();
}

// Does not touch the name label: that is rewritten when kUsernameUpdated reaches
// OnUsernameUpdated.
Task<> HomeScreen::OnButtonChangeNameClicked() {
    (co_await UIService::CreatePopup<ChangeNamePopup>())->Show().Forget();
}

}  // namespace Orbisvale::UI::Screen
