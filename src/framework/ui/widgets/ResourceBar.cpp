/*
 * Writes the balance when the bar is enabled and again on each coin message, reading it from the
 * game data service. The button runs a coroutine that passes the shop gate and then either reuses
 * the open shop or creates one.
 */
#include "framework/ui/widgets/ResourceBar.h"

#include "backend/account/AccountGate.h"
#include "content/session/GameDataService.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Label.h"
#include "framework/dispatcher/MessageDispatcher.h"
#include "framework/services/StringUtil.h"
#include "framework/ui/UIButtonBase.h"
#include "framework/ui/UIService.h"
#include "home/shop/ShopScreen.h"

ENGINE_COMPONENT(ResourceBar);

using namespace Engine;
using namespace Tovrin;
using namespace Tovrin::Dispatcher;

void ResourceBar::Describe(Fields<ResourceBar>& fields) {
    fields.Add("resourceText", &ResourceBar::resourceText).Add("addCoreButton", &ResourceBar::addCoreButton);
}

void ResourceBar::OnCreated() {
    addCoreButton->Bind(this, &ResourceBar::OpenTopUp);
    MessageDispatcher::AddListener(MessageIds::kCoinUpdated, {this, &ResourceBar::ShowAmount});
}

void ResourceBar::OnDestroyed() {
    // Has to name the same object and method as the call in OnCreated, so that the listener does
    // not outlive the bar.
    MessageDispatcher::RemoveListener(MessageIds::kCoinUpdated, {this, &ResourceBar::ShowAmount});
}

void ResourceBar::ShowAmount() {
    if (!IsAtWork()) return;
    const auto& state = ServiceLocator::GetPlainService<Orbisvale::Data::GameDataService>();
    resourceText->SetText(StringUtil::FormatNumberWithComma(state.CoreBalance()));
}

Task<> ResourceBar::OpenTopUp() {
    if (!co_await AccountGate::AllowShopAsync()) co_return;

    const auto screens = (co_await UIService::Get())->ScreenManager;
    // With the shop already on screen, only its tab changes, and no second shop is made.
    if (const auto openShop = screens->GetCurrentScreen().As<ShopScreen>()) co_return openShop->GoToTopupTab();

    const Ref<ShopScreen> shop = co_await screens->Create<ShopScreen>();
    // Creation can yield nothing, and then the current screen stays.
    if (!shop) co_return;
    // The tab is chosen before the shop is shown, so it need not switch afterwards.
    shop->SetSelectedTabCode(std::string(ShopScreen::kTopUpTabCode));
    screens->ShowScreen(shop);
}
