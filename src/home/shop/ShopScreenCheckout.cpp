#include "analytics/driver/Analytics.h"
#include "engine/core/ScopeGuard.h"
#include "engine/net/Http.h"
#include "engine/platform/PlatformMessages.h"
#include "engine/scene/Application.h"
#include "framework/services/StringUtil.h"
#include "framework/ui/Loading.h"
#include "framework/ui/UIService.h"
#include "home/HomeServices.h"
#include "home/shop/CheckoutAddressDialog.h"
#include "home/shop/CustomTabOpener.h"
#include "home/shop/ShopScreen.h"

using namespace Engine;
using namespace HomeServices;
using namespace Tovrin;

namespace {

/// What the checkout page reports.
constexpr std::string_view kReportedSuccess = "success";

// The backend's final statuses.
constexpr std::string_view kCompleted = "completed";
constexpr std::string_view kFailed = "failed";
constexpr std::string_view kCancelled = "cancelled";

// A player who has merely come back may not have paid at all, and is not kept waiting long.
constexpr int kTriesAfterReport = 15;
constexpr int kTriesAfterReturn = 3;
constexpr float kSecondsBetweenTries = 1;

constexpr CustomTabOpener::TabLook kCheckoutLook{.toolbarColor = "#FFFFFF", .secondaryColor = "#000000"};

void ShowPurchaseFailed(std::string message) {
    UIService::ShowErrorDialog(std::move(message), {}, "Purchase Failed").Forget();
}

}  // namespace

Task<> ShopScreen::OpenCheckout(Package data, std::string request) {
    Loading::Hold overlay;
    const auto reply = co_await Api().PostAsync<ShopCashPaymentInfoResponse>(APIDefines::SHOP_PURCHASE_WITH_USD_API,
                                                                             std::move(request));
    overlay.Release();
    if (!reply || !reply->data) co_return;

    const std::string purchaseId = reply->data->purchaseId;
    const std::string checkoutUrl = reply->data->checkoutUrl;
    pendingPurchaseId = purchaseId;
    pendingPackageName = data->name;
    unresolvedFocusChecks = 0;
    Analytics::Track("purchase_started", {{"package_id", data->id}, {"tab", selectedTabCode}});

    if (!Http::IsWebAddress(checkoutUrl)) {
        // No browser is sent there, and nobody should be asked to go there by hand.
        pendingPurchaseId.clear();
        co_return ShowPurchaseFailed("The checkout page could not be opened.");
    }
    const bool opened = co_await CustomTabOpener::InScene()->Open(checkoutUrl, kCheckoutLook);
    // The player may have moved on while the browser was being started.
    if (!opened && pendingPurchaseId == purchaseId && IsAtWork()) ShowCheckoutAddress(checkoutUrl).Forget();
}

/// The purchase stays pending: a page paid by hand is found when the player comes back.
Task<> ShopScreen::ShowCheckoutAddress(std::string checkoutUrl) {
    const Ref<CheckoutAddressDialog> dialog = co_await UIService::CreateDialog<CheckoutAddressDialog>();
    dialog->SetAddress(checkoutUrl).Build().Show().Forget();
}

// The three roads back

void ShopScreen::OnEnabled() {
    Application::Current().deepLinkActivated.Add(this, &ShopScreen::OnDeeplinkActivated);
    PlatformMessages::Allow(TypeName(), "OnPayByCashResult");
}

void ShopScreen::OnDisabled() {
    Application::Current().deepLinkActivated.Remove(this, &ShopScreen::OnDeeplinkActivated);
}

void ShopScreen::OnDeeplinkActivated(const std::string& url) {
    const auto query = StringUtil::ParseDeepLinkUrl(url);
    if (!query || query->ValueOr("action", "") != "payment_result") return;
    OnCheckoutResult(query->ValueOr("status", ""), query->ValueOr("purchaseId", ""));
}

void ShopScreen::OnPayByCashResult(const std::string& paymentResult) {
    Log::Info("OnPayByCashResult: {}", paymentResult);
    ProcessPaymentResult(paymentResult);
}

void ShopScreen::ProcessPaymentResult(const std::string& paymentResult) {
    std::shared_ptr<ShopPaymentResult> result;
    try {
        result = Json::Parse<std::shared_ptr<ShopPaymentResult>>(paymentResult);
    } catch (const JsonError& error) {
        Log::Warning("OnPayByCashResult: unreadable result: {}", error.what());
    }
    if (result) OnCheckoutResult(result->status, result->purchaseId);
}

void ShopScreen::OnFocus(bool focused) {
    if (focused) OnBackInGame();
}

void ShopScreen::OnCheckoutResult(std::string_view status, const std::string& purchaseId) {
    // Anyone can send a link, and the id is about to become part of a route.
    if (!APIDefines::IsUsableKey(purchaseId)) return;
    if (!purchaseId.empty()) pendingPurchaseId = purchaseId;

    if (status == kReportedSuccess) {
        CheckPendingPaymentAsync(std::string(status)).Forget();
    } else {
        // Meant: the page has told the player already, so the backend is not asked.
        pendingPurchaseId.clear();
    }
}

// Settling

Task<> ShopScreen::CheckPendingPaymentAsync(std::string reportedStatus) {
    if (pendingPurchaseId.empty() || checkingPayment) co_return;
    const std::string purchaseId = pendingPurchaseId;
    const bool wasReported = reportedStatus == kReportedSuccess;

    const std::string status =
        co_await PollPaymentStatus(purchaseId, wasReported ? kTriesAfterReport : kTriesAfterReturn);
    if (pendingPurchaseId != purchaseId) co_return;
    if (status.empty()) co_return OnPaymentStillOpen(wasReported);

    pendingPurchaseId.clear();
    if (status == kCompleted) {
        co_await ConfirmPayment();
    } else if (status == kFailed) {
        ShowPurchaseFailed(
            "Your purchase could not be completed. Please try again later or contact support if the issue persists.\n"
            "Transaction id: " +
            purchaseId);
    }
}

/// The final status; empty when the tries ran out first.
Task<std::string> ShopScreen::PollPaymentStatus(std::string purchaseId, int tries) {
    checkingPayment = true;
    const ScopeGuard endCheck([this] { checkingPayment = false; });
    const Loading::Hold overlay;

    const std::string route = APIDefines::Format(APIDefines::SHOP_VERIFY_PURCHASE_API, purchaseId);
    for (int tried = 0; tried < tries; ++tried) {
        const auto reply =
            co_await Api().GetAsync<ShopPaymentStatusResponse>(route, /*tokenRequired=*/true, /*handleError=*/false);
        std::string status = reply && reply->data ? reply->data->status : "";
        if (status == kCompleted || status == kFailed || status == kCancelled) co_return status;
        // The payment settles in the world's time, and the overlay must come down even if a battle left time stopped.
        co_await Wait::RealSeconds(kSecondsBetweenTries);
    }
    co_return "";
}

Task<> ShopScreen::ConfirmPayment() {
    unresolvedFocusChecks = 0;
    // The money is spent, so the player hears of it whatever becomes of the refresh.
    co_await UpdateUserCurrencyAsync();
    ShowShopItems().Forget();
    AnnouncePurchase(pendingPackageName.empty() ? "your package" : pendingPackageName);
}

void ShopScreen::OnPaymentStillOpen(bool wasReported) {
    if (wasReported) {
        UIService::ShowNotificationDialog(
            "Your payment went through and is being processed.\nYour purchase will appear in a moment.",
            "Payment Received")
            .Forget();
    } else if (++unresolvedFocusChecks >= MaxUnresolvedFocusChecks) {
        pendingPurchaseId.clear();
        unresolvedFocusChecks = 0;
    }
}
