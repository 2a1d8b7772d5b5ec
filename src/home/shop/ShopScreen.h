/// Sells the backend's packages, tab by tab, for Core or for cash. Pass `AccountGate` before opening it.
///
/// Cash is paid on a page in the browser. Word of the result comes by a deep link, by a platform message, or not at
/// all, in which case regaining focus stands in for it. None of these is believed: only the backend's status decides.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "backend/records/ShopRecords.h"
#include "framework/ui/UIScreenBase.h"

namespace Engine {
class Label;
}
namespace Tovrin {
class TabMenu;
class UIButtonBase;
}  // namespace Tovrin

class ShopCategoryTabUI;
class ShopItemUI;

class ShopScreen : public UIScreenBase {
public:
    static constexpr std::string_view kTopUpTabCode = "core_top_up";

    static void Describe(Engine::Fields<ShopScreen>& fields);

    Engine::Task<> Initialize(std::shared_ptr<IViewModelBase> vm) override;
    Engine::Task<> Show() override;

    /// The tab that the next `Show` selects; without one, the featured tab.
    void SetSelectedTabCode(std::string tabCode) { selectedTabCode = std::move(tabCode); }
    void GoToTopupTab();

    /// Fetches the profile and announces its balance. False when none came, and the old one stays.
    static Engine::Task<bool> UpdateUserCurrencyAsync();

    /// The platform's message: a `ShopPaymentResult` as JSON.
    void OnPayByCashResult(const std::string& paymentResult);

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFocus(bool focused) override;

private:
    using Package = RecordPtr<ShopPackageData>;

    static constexpr int MaxUnresolvedFocusChecks = 2;
    static constexpr std::string_view PurchasesOpenSoonMessage = "Purchases open soon";

    // ShopScreen.cpp: tabs and packages.
    void ShowCategoryTabs(RecordList<ShopTabData> tabs);
    void HideAllCategoryTabs();
    void OnShopTabClicked(const RecordPtr<ShopTabData>& data, const std::string& tabName);
    Engine::Task<> ShowShopItems();
    void ShowShopMessage(std::string_view message);
    void HideShopMessage();
    Engine::Task<> OnCloseButtonClicked();

    // ShopScreenPurchase.cpp: confirming, and paying with Core.
    void OnClickBuyProduct(const Package& data) { HandlePurchasePackage(data).Forget(); }
    Engine::Task<> HandlePurchasePackage(Package data);
    Engine::Task<> PayWithCore(Package data, std::string request);
    static void AnnouncePurchase(std::string_view packageName);

    // ShopScreenCheckout.cpp: paying in the browser.
    Engine::Task<> OpenCheckout(Package data, std::string request);
    static Engine::Task<> ShowCheckoutAddress(std::string checkoutUrl);
    void OnDeeplinkActivated(const std::string& url);
    void ProcessPaymentResult(const std::string& paymentResult);
    void OnCheckoutResult(std::string_view status, const std::string& purchaseId);
    void OnBackInGame() { CheckPendingPaymentAsync().Forget(); }
    Engine::Task<> CheckPendingPaymentAsync(std::string reportedStatus = {});
    Engine::Task<std::string> PollPaymentStatus(std::string purchaseId, int tries);
    Engine::Task<> ConfirmPayment();
    void OnPaymentStillOpen(bool wasReported);

    Engine::Ref<Tovrin::UIButtonBase> closeButton;
    Engine::Ref<Engine::Label> userIdText;
    Engine::Ref<Tovrin::TabMenu> shopCategoryTab;
    /// The first is the featured tab; the others take the backend's.
    std::vector<Engine::Ref<ShopCategoryTabUI>> shopCategoryTabUIs;
    Engine::Ref<Engine::Node> shopItemRoot;
    /// The cell of a package that costs cash.
    Engine::Ref<ShopItemUI> topUpTemplate;
    Engine::Ref<Tovrin::UIButtonBase> btnTopup;
    /// The cell of a package that costs Core.
    Engine::Ref<ShopItemUI> heroTemplate;
    Engine::Ref<Engine::Node> bonusText;

    std::string selectedTabCode;
    /// The name of the selected cell's node.
    std::string selectedTabName;
    int selectedTabId = -1;
    /// Counts the list's loads, so that a reply can tell that it has been overtaken.
    int latestListLoad = 0;

    std::string pendingPackageName;
    /// Empty when no purchase awaits a result. It is meant to be forgotten with the screen.
    std::string pendingPurchaseId;
    int unresolvedFocusChecks = 0;
    bool checkingPayment = false;

    Engine::Ref<Engine::Label> shopMessageLabel;
};
