/*
 * Maps the shop's tabs, packages and cash payment records to their JSON keys. Tabs and packages
 * arrive as lists with a `meta` record beside them. A purchase sends one package id; the payment
 * records then carry a `purchaseId`, which links the checkout, its status and its outcome. That id
 * is a text in all three, unlike the shop's numeric ids.
 */
#include "backend/records/ShopRecords.h"

#include "backend/records/RecordCodecs.h"

void ShopTabData::Describe(Engine::Fields<ShopTabData>& fields) {
    fields.Add("id", &ShopTabData::id)
        .Add("name", &ShopTabData::name)
        .Add("thumbnail", &ShopTabData::thumbnail)
        .Add("sortOrder", &ShopTabData::sortOrder)
        .Add("isActive", &ShopTabData::isActive)
        .Add("createdAt", &ShopTabData::createdAt)
        .Add("updatedAt", &ShopTabData::updatedAt)
        .Add("tabCode", &ShopTabData::tabCode);
}

void ShopTabResponse::Describe(Engine::Fields<ShopTabResponse>& fields) {
    // `meta` sits beside `data` in the reply itself, whereas the leaderboard has it inside `data`.
    fields.Inherit<BaseResponse>().Add("data", &ShopTabResponse::data).Add("meta", &ShopTabResponse::meta);
}

void ShopPackageDetail::Describe(Engine::Fields<ShopPackageDetail>& fields) {
    fields.Add("id", &ShopPackageDetail::id)
        .Add("code", &ShopPackageDetail::code)
        .Add("shopPackageId", &ShopPackageDetail::shopPackageId)
        .Add("targetType", &ShopPackageDetail::targetType)
        .Add("targetId", &ShopPackageDetail::targetId)
        .Add("quantity", &ShopPackageDetail::quantity);
}

// The defaults of a fresh record carry meaning. `purchaseLimit` starts at 0, which is no limit,
// and `currencyType` starts empty, which is not "item" and so counts as cash. Set both when
// building a package in code.
void ShopPackageData::Describe(Engine::Fields<ShopPackageData>& fields) {
    fields.Add("id", &ShopPackageData::id)
        .Add("name", &ShopPackageData::name)
        .Add("thumbnail", &ShopPackageData::thumbnail)
        .Add("tabId", &ShopPackageData::tabId)
        .Add("sortOrder", &ShopPackageData::sortOrder)
        .Add("isFeatured", &ShopPackageData::isFeatured)
        .Add("isActive", &ShopPackageData::isActive)
        .Add("firstPurchaseCoreBonus", &ShopPackageData::firstPurchaseCoreBonus)
        .Add("startedAt", &ShopPackageData::startedAt)
        .Add("endedAt", &ShopPackageData::endedAt)
        .Add("purchaseCount", &ShopPackageData::purchaseCount)
        .Add("purchaseLimit", &ShopPackageData::purchaseLimit)
        .Add("userPurchaseCount", &ShopPackageData::userPurchaseCount)
        .Add("currencyType", &ShopPackageData::currencyType)
        .Add("currencyValue", &ShopPackageData::currencyValue)
        .Add("currencyItem", &ShopPackageData::currencyItem)
        .Add("createdAt", &ShopPackageData::createdAt)
        .Add("updatedAt", &ShopPackageData::updatedAt)
        .Add("details", &ShopPackageData::details)
        .Add("tab", &ShopPackageData::tab);
}

// Has the same shape as the tab reply: an empty `data` means no list came, and a set one may still
// hold no packages.
void ShopPackageResponse::Describe(Engine::Fields<ShopPackageResponse>& fields) {
    fields.Inherit<BaseResponse>().Add("data", &ShopPackageResponse::data).Add("meta", &ShopPackageResponse::meta);
}

// Only the package id is sent; neither price nor quantity is part of the body.
void ShopPurchasePackageRequest::Describe(Engine::Fields<ShopPurchasePackageRequest>& fields) {
    fields.Add("shopPackageId", &ShopPurchasePackageRequest::shopPackageId);
}

// Both amounts are floats. A price such as 4.99 is held as the nearest float, so compare with a
// tolerance and round for display.
void ShopCashPaymentData::Describe(Engine::Fields<ShopCashPaymentData>& fields) {
    fields.Add("purchaseId", &ShopCashPaymentData::purchaseId)
        .Add("checkoutUrl", &ShopCashPaymentData::checkoutUrl)
        .Add("amount", &ShopCashPaymentData::amount)
        .Add("amountUsd", &ShopCashPaymentData::amountUsd)
        .Add("currency", &ShopCashPaymentData::currency);
}

void ShopCashPaymentInfoResponse::Describe(Engine::Fields<ShopCashPaymentInfoResponse>& fields) {
    fields.Inherit<BaseResponse>().Add("data", &ShopCashPaymentInfoResponse::data);
}

// `status` stays a text, so a value outside the known final ones is still read and has to be
// handled by the caller.
void ShopPaymentStatusData::Describe(Engine::Fields<ShopPaymentStatusData>& fields) {
    fields.Add("purchaseId", &ShopPaymentStatusData::purchaseId).Add("status", &ShopPaymentStatusData::status);
}

void ShopPaymentStatusResponse::Describe(Engine::Fields<ShopPaymentStatusResponse>& fields) {
    fields.Inherit<BaseResponse>().Add("data", &ShopPaymentStatusResponse::data);
}

// Has no BaseResponse fields, because this record is not a reply of the backend. It therefore
// carries its own `status`, and there is no `data` to unwrap.
void ShopPaymentResult::Describe(Engine::Fields<ShopPaymentResult>& fields) {
    fields.Add("provider", &ShopPaymentResult::provider)
        .Add("action", &ShopPaymentResult::action)
        .Add("status", &ShopPaymentResult::status)
        .Add("purchaseId", &ShopPaymentResult::purchaseId)
        .Add("deeplinkUrl", &ShopPaymentResult::deeplinkUrl)
        .Add("requestClose", &ShopPaymentResult::requestClose)
        .Add("timestamp", &ShopPaymentResult::timestamp);
}
