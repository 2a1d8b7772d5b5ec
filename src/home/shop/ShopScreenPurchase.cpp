/*
 * Takes a package from the buy click to payment. The balance is checked first, then the player
 * confirms, and then the package's currency picks the road: Core is charged by a single request
 * here, and anything else goes on to the browser checkout. The balance refresh and the
 * announcement serve both roads, as `ConfirmPayment` ends with them too.
 */
#include "engine/core/Text.h"
#include "framework/dispatcher/MessageSender.h"
#include "framework/ui/Loading.h"
#include "framework/ui/UIService.h"
#include "home/HomeServices.h"
#include "home/shop/PackagePrice.h"
#include "home/shop/ShopScreen.h"

using namespace Engine;
using namespace HomeServices;
using namespace Tovrin;

namespace {

constexpr int kStatusOk = 200;

bool CanAfford(const ShopPackageData& package) {
    const int balance = GameData().CoreBalance();
    // A package that does not cost Core passes whatever the balance. With 500 Core, a price of 500
    // passes and 501 does not.
    return !CostsCore(package) || package.currencyValue <= static_cast<float>(balance);
}

YesNoQuestion ConfirmationOf(const ShopPackageData& package) {
    // The space after the dollar sign does not break, or a narrow dialog ends a line with it.
    return {.title = "Confirm Purchase",
            .content = fmt::format("Are you sure you want to purchase {} for {}{}?", package.name,
                                   CostsDollars(package) ? "$\u00A0" : "", Text::FromFloat(package.currencyValue)),
            .yes = "Confirm",
            .no = "Cancel"};
}

}  // namespace

// The record is held by value, because this detached coroutine outlives the click that started it.
Task<> ShopScreen::HandlePurchasePackage(Package data) {
    if (!CanAfford(*data)) {
        co_return co_await UIService::ShowErrorDialog(
            "You don’t have enough Core to purchase this item.\nPlease get more Core and try again.", {},
            "Insufficient Core");
    }
    if (!co_await UIService::Ask(ConfirmationOf(*data))) co_return;

    const std::string request = Json::Write(ShopPurchasePackageRequest{.shopPackageId = data->id});
    co_await (CostsCore(*data) ? PayWithCore(data, request) : OpenCheckout(data, request));
}

Task<> ShopScreen::PayWithCore(Package data, std::string request) {
    Loading::Hold overlay;
    const auto reply =
        co_await Api().PostAsync<BaseResponse>(APIDefines::SHOP_PURCHASE_PACKAGE_API, std::move(request));
    // Released before the scope ends, so that the overlay does not cover the announcement.
    overlay.Release();
    if (!reply || reply->statusCode != kStatusOk) co_return;

    // Announced before the refresh, so a failed profile request cannot hide a purchase that went
    // through.
    AnnouncePurchase(data->name);
    if (co_await UpdateUserCurrencyAsync()) ShowShopItems().Forget();
}

void ShopScreen::AnnouncePurchase(std::string_view packageName) {
    const std::string message =
        fmt::format("You have successfully purchased {}.\nThe item has been added to your account.", packageName);
    UIService::ShowNotificationDialog(message, "Purchase Complete").Forget();
}

Task<bool> ShopScreen::UpdateUserCurrencyAsync() {
    const Loading::Hold overlay;
    const auto reply = co_await UnlessUnreadable(Api().GetAsync<AuthMeResponse>(APIDefines::AUTH_ME_API));
    if (!reply || !reply->data) co_return false;

    GameData().UserData = reply->data;
    // Sent after the data is replaced, so that listeners read the new balance.
    Dispatcher::MessageSender::SendMessage(MessageIds::kCoinUpdated);
    co_return true;
}
