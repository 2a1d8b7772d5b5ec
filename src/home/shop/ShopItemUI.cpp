/*
 * Fills one shop cell from a package record and passes a press of its button on to whoever set the
 * callback. SetData stores the package and derives the price, the bonus and the purchase limit
 * from it; OnBuyClicked later hands over that same record.
 */
#include "home/shop/ShopItemUI.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Label.h"
#include "framework/services/StringUtil.h"
#include "framework/ui/ImageLazyLoader.h"
#include "framework/ui/UIButtonBase.h"
#include "home/HomeServices.h"
#include "home/shop/PackagePrice.h"

ENGINE_COMPONENT(ShopItemUI);

using namespace Engine;
using namespace HomeServices;
using namespace Tovrin;

namespace {

// Only dollar prices get a sign and keep their fraction; any other value is cut to a whole number
// first, so 1200.5 is formatted as 1200.
std::string PriceTag(const ShopPackageData& package) {
    if (CostsDollars(package)) return "$ " + StringUtil::FormatNumberWithComma(package.currencyValue);
    return StringUtil::FormatNumberWithComma(TruncateToInt(package.currencyValue));
}

// A limit of 0 means no limit. With a limit of 3, two purchases leave the package on sale and the
// third closes it.
bool IsAtLimit(const ShopPackageData& package) {
    return package.purchaseLimit > 0 && package.userPurchaseCount >= package.purchaseLimit;
}

// Without a loaded profile the answer is no, so the bonus is still offered.
bool HasPurchasedBefore() {
    const auto& profile = GameData().UserData;
    return profile && !profile->firstPurchaseAt.empty();
}

}  // namespace

void ShopItemUI::Describe(Fields<ShopItemUI>& fields) {
    fields.Add("buyButton", &ShopItemUI::buyButton)
        .Add("featuredObj", &ShopItemUI::featuredObj)
        .Add("itemNameText", &ShopItemUI::itemNameText)
        .Add("priceText", &ShopItemUI::priceText)
        .Add("itemImageLoader", &ShopItemUI::itemImageLoader)
        .Add("bonusText", &ShopItemUI::bonusText)
        .Add("bonusGroupObj", &ShopItemUI::bonusGroupObj);
}

void ShopItemUI::OnEnabled() {
    if (buyButton) buyButton->Bind(this, &ShopItemUI::OnBuyClicked);
}

void ShopItemUI::SetData(const RecordPtr<ShopPackageData>& packageData) {
    GetNode()->SetActive(static_cast<bool>(packageData));
    if (!packageData) return;
    shopPackage = packageData;

    const ShopPackageData& package = *packageData;
    if (featuredObj) featuredObj->SetActive(package.isFeatured);
    itemNameText->SetText(package.name);
    priceText->SetText(PriceTag(package));
    // Loading runs on its own, so the rest of the cell is filled without waiting for the picture.
    if (itemImageLoader && !package.thumbnail.empty()) {
        itemImageLoader->Load(package.thumbnail, ImageLazyLoader::LoadType::External).Forget();
    }
    ShowFirstPurchaseBonus(package.firstPurchaseCoreBonus);
    // ShopScreen makes a new cell for each package, so the button is only ever turned off here.
    if (buyButton && IsAtLimit(package)) {
        buyButton->SetInteractable(false);
        buyButton->SetButtonText("Owned");
    }
}

void ShopItemUI::ShowFirstPurchaseBonus(int bonus) {
    const bool applies = bonus > 0 && !HasPurchasedBefore();
    if (bonusGroupObj) bonusGroupObj->SetActive(applies);
    if (bonusText && applies) bonusText->SetText(fmt::format("+ {}", bonus));
}

void ShopItemUI::OnBuyClicked() {
    if (OnClickBuyCallback) OnClickBuyCallback(shopPackage);
}
