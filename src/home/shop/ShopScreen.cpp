/*
 * Loads the shop's tabs and the packages of the selected one. Show fetches the tabs and switches
 * one on; that cell calls back into OnShopTabClicked, which records the selection and starts
 * ShowShopItems. Every tab change thus takes the same path, whether it comes from a press, from
 * reopening or from GoToTopupTab. The list is rebuilt from templates on each load, and a counter
 * keeps late replies out of it.
 */
#include "home/shop/ShopScreen.h"

#include <algorithm>

#include "analytics/driver/Analytics.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "framework/ui/UIButtonBase.h"
#include "framework/ui/UIService.h"
#include "framework/ui/tabs/TabMenu.h"
#include "home/HomeServices.h"
#include "home/shop/PackagePrice.h"
#include "home/shop/ShopCategoryTabUI.h"
#include "home/shop/ShopItemUI.h"

ENGINE_COMPONENT(ShopScreen);

using namespace Engine;
using namespace HomeServices;
using namespace Tovrin;

namespace {

/// The name of the first tab cell's node.
constexpr std::string_view kFeaturedTabName = "Recommended";
constexpr float kMessageFontSize = 36;

}  // namespace

void ShopScreen::Describe(Fields<ShopScreen>& fields) {
    fields.Add("closeButton", &ShopScreen::closeButton)
        .Add("userIdText", &ShopScreen::userIdText)
        .Add("shopCategoryTab", &ShopScreen::shopCategoryTab)
        .Add("shopCategoryTabUIs", &ShopScreen::shopCategoryTabUIs)
        .Add("shopItemRoot", &ShopScreen::shopItemRoot)
        .Add("topUpTemplate", &ShopScreen::topUpTemplate)
        .Add("btnTopup", &ShopScreen::btnTopup)
        .Add("heroTemplate", &ShopScreen::heroTemplate)
        .Add("bonusText", &ShopScreen::bonusText);
    fields.Handler("GoToTopupTab", &ShopScreen::GoToTopupTab);
    fields.Handler("OnPayByCashResult", &ShopScreen::OnPayByCashResult);
}

Task<> ShopScreen::Initialize(std::shared_ptr<IViewModelBase> vm) {
    co_await UIScreenBase::Initialize(std::move(vm));
    closeButton->Bind(this, &ShopScreen::OnCloseButtonClicked, Orbisvale::EButtonSoundType::Negative);
    const auto& profile = GameData().UserData;
    userIdText->SetText("UID: " + (profile ? profile->code : ""));
}

Task<> ShopScreen::Show() {
    const auto reply = co_await Api().GetAsync<ShopTabResponse>(APIDefines::SHOP_TABS_API);
    const bool hasTabs = reply && reply->data && !reply->data->empty();
    hasTabs ? ShowCategoryTabs(*reply->data) : HideAllCategoryTabs();

    co_await UIScreenBase::Show();
    // The message is for a reply that lists no tabs. A failed request hides the tabs too, but does
    // not claim that the shop is yet to open.
    if (reply && !hasTabs) ShowShopMessage(PurchasesOpenSoonMessage);
}

Task<> ShopScreen::OnCloseButtonClicked() {
    // With no code remembered, the next Show switches on the featured tab.
    selectedTabCode.clear();
    Hide();
    return UIService::ShowHomeScreen();
}

// Tabs

void ShopScreen::ShowCategoryTabs(RecordList<ShopTabData> tabs) {
    std::ranges::sort(tabs, {}, [](const RecordPtr<ShopTabData>& tab) { return tab->sortOrder; });
    // Callbacks are set before any cell is switched on, because switching on is what reports the
    // tab and loads its packages.
    for (const Ref<ShopCategoryTabUI>& cell : shopCategoryTabUIs) {
        cell->OnTabClick = std::bind_front(&ShopScreen::OnShopTabClicked, this);
    }
    // Cell 0 is the featured tab, so cell n shows tab n - 1. With five cells and three tabs, cells
    // 1 to 3 take tabs 0 to 2 and cell 4 hides; tabs beyond the last cell are not shown.
    for (std::size_t index = 1; index < shopCategoryTabUIs.size(); ++index) {
        const Ref<ShopCategoryTabUI>& cell = shopCategoryTabUIs[index];
        if (index > tabs.size()) {
            cell->GetNode()->SetActive(false);
            continue;
        }
        cell->SetData(tabs[index - 1]);
        cell->SetActive(!selectedTabCode.empty() && selectedTabCode == cell->GetTabCode());
    }
    shopCategoryTabUIs.at(0)->SetActive(selectedTabCode.empty());
}

void ShopScreen::HideAllCategoryTabs() {
    for (const Ref<ShopCategoryTabUI>& cell : shopCategoryTabUIs) cell->GetNode()->SetActive(false);
}

void ShopScreen::GoToTopupTab() {
    // Cells that are switched off do not call back, so only the matching tab starts a load.
    for (const Ref<ShopCategoryTabUI>& cell : shopCategoryTabUIs) cell->SetActive(cell->GetTabCode() == kTopUpTabCode);
}

void ShopScreen::OnShopTabClicked(const RecordPtr<ShopTabData>& data, const std::string& tabName) {
    // Switching on the tab that is already selected does not load its list again. Node names are
    // compared because the featured tab has no record, and so no code or id of its own.
    if (tabName == selectedTabName) return;
    selectedTabCode = data ? data->tabCode : tabName;
    selectedTabName = tabName;
    selectedTabId = data ? data->id : -1;

    const bool isTopUp = selectedTabCode == kTopUpTabCode;
    btnTopup->SetInteractable(!isTopUp);
    bonusText->SetActive(isTopUp);
    ShowShopItems().Forget();
    Analytics::Track("shop_open", {{"tab", selectedTabCode}});
}

// Packages

Task<> ShopScreen::ShowShopItems() {
    // Each load takes a number and checks it after the wait. If load 1 is still waiting when
    // another tab starts load 2, the late reply finds 1 against 2 and is dropped, instead of
    // adding its packages to the other tab's list.
    const int thisLoad = ++latestListLoad;
    shopItemRoot->DestroyChildren();
    HideShopMessage();

    std::string route(APIDefines::SHOP_TAB_PACKAGES_API);
    // The featured tab has the id -1, so it is requested by flag; a tab with id 7 adds "&tabId=7".
    // Both begin with "&", so the route must already contain a query. The first cell's node must
    // keep the name in kFeaturedTabName for this test to work.
    route += selectedTabName == kFeaturedTabName ? "&featured=true" : fmt::format("&tabId={}", selectedTabId);
    const auto reply = co_await Api().GetAsync<ShopPackageResponse>(route);
    if (!reply || thisLoad != latestListLoad) co_return;
    if (!reply->data || reply->data->empty()) co_return ShowShopMessage(PurchasesOpenSoonMessage);

    for (const Package& package : *reply->data) {
        const Ref<ShopItemUI>& original = CostsCore(*package) ? heroTemplate : topUpTemplate;
        const auto cell = original->GetNode()->Instantiate(shopItemRoot)->GetComponent<ShopItemUI>();
        cell->OnClickBuyCallback = std::bind_front(&ShopScreen::OnClickBuyProduct, this);
        cell->SetData(package);
    }
}

void ShopScreen::ShowShopMessage(std::string_view message) {
    if (!shopMessageLabel) {
        // The label goes beside the list rather than into it, since ShowShopItems destroys all
        // children of shopItemRoot. It is made once, on the first message, and reused.
        const Ref<Node> listFrame = shopItemRoot->Parent();
        // A rectangle that is told nothing fills its parent.
        const Ref<Node> node = Node::Create("ShopMessage", listFrame ? listFrame : GetNode());
        Rect::Of(node);
        shopMessageLabel = node->AddComponent<Label>();
        shopMessageLabel->SetAlignment({0.5f, 0.5f});
        shopMessageLabel->SetFontSize(kMessageFontSize);
        if (userIdText) {
            shopMessageLabel->SetWeight(userIdText->Weight());
            shopMessageLabel->SetColor(userIdText->GetColor());
        }
    }
    shopMessageLabel->SetText(std::string(message));
    shopMessageLabel->GetNode()->SetActive(true);
}

void ShopScreen::HideShopMessage() {
    // Before the first message there is no label to hide.
    if (shopMessageLabel) shopMessageLabel->GetNode()->SetActive(false);
}
