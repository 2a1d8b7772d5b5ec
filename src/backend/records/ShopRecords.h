/// The shop's tabs and packages, and the steps of a cash payment.
#pragma once

#include <cstdint>
#include <string>

#include "backend/records/BaseResponse.h"

struct ShopTabData {
    int id = 0;
    std::string name;
    std::string thumbnail;
    int sortOrder = 0;
    bool isActive = false;
    std::string createdAt;
    std::string updatedAt;
    std::string tabCode;

    static void Describe(Engine::Fields<ShopTabData>& fields);
};

struct ShopTabResponse : BaseResponse {
    // Test the pointer before looping: a loop over `*data` throws MissingRecord when the reply had
    // no list.
    RecordPtr<RecordList<ShopTabData>> data;
    RecordPtr<Meta> meta;

    static void Describe(Engine::Fields<ShopTabResponse>& fields);
};

struct ShopPackageDetail {
    int id = 0;
    std::string code;
    // The id of the package that this line belongs to; `id` is the line's own.
    int shopPackageId = 0;
    std::string targetType;
    int targetId = 0;
    int quantity = 0;

    static void Describe(Engine::Fields<ShopPackageDetail>& fields);
};

struct ShopPackageData {
    int id = 0;
    std::string name;
    std::string thumbnail;
    // Held apart from `tab`, so the tab's id can be read even when that record is empty.
    int tabId = 0;
    int sortOrder = 0;
    bool isFeatured = false;
    bool isActive = false;
    int firstPurchaseCoreBonus = 0;
    // Both ends of the period are kept as texts and not parsed here, so code that compares them
    // with a clock must parse them and allow for an empty one.
    std::string startedAt;
    std::string endedAt;
    int purchaseCount = 0;
    /// For each player; 0 or less is no limit.
    int purchaseLimit = 0;
    int userPurchaseCount = 0;
    /// "item" is Core; anything else is paid in cash.
    std::string currencyType;
    float currencyValue = 0;
    std::string currencyItem;
    std::string createdAt;
    std::string updatedAt;
    // A bare list without a pointer, so an absent list and an empty one look the same.
    RecordList<ShopPackageDetail> details;
    // May be empty; reading a tab's name through it needs a test first.
    RecordPtr<ShopTabData> tab;

    static void Describe(Engine::Fields<ShopPackageData>& fields);
};

struct ShopPackageResponse : BaseResponse {
    RecordPtr<RecordList<ShopPackageData>> data;
    RecordPtr<Meta> meta;

    static void Describe(Engine::Fields<ShopPackageResponse>& fields);
};

/// Body of both purchase routes.
struct ShopPurchasePackageRequest {
    int shopPackageId = 0;

    static void Describe(Engine::Fields<ShopPurchasePackageRequest>& fields);
};

struct ShopCashPaymentData {
    std::string purchaseId;
    std::string checkoutUrl;
    float amount = 0;
    float amountUsd = 0;
    std::string currency;

    static void Describe(Engine::Fields<ShopCashPaymentData>& fields);
};

struct ShopCashPaymentInfoResponse : BaseResponse {
    // Empty when the reply brought no payment, so test it before reading `checkoutUrl`.
    RecordPtr<ShopCashPaymentData> data;

    static void Describe(Engine::Fields<ShopCashPaymentInfoResponse>& fields);
};

struct ShopPaymentStatusData {
    std::string purchaseId;
    /// "completed", "failed" and "cancelled" are final.
    std::string status;

    static void Describe(Engine::Fields<ShopPaymentStatusData>& fields);
};

struct ShopPaymentStatusResponse : BaseResponse {
    // A reply without `data` has no status at all, which is not the same as one of the final
    // values.
    RecordPtr<ShopPaymentStatusData> data;

    static void Describe(Engine::Fields<ShopPaymentStatusResponse>& fields);
};

/// A checkout's outcome as the platform side delivers it.
struct ShopPaymentResult {
    std::string provider;
    std::string action;
    std::string status;
    std::string purchaseId;
    std::string deeplinkUrl;
    bool requestClose = false;
    // Wide enough for values above 2,147,483,647, which an int would not hold.
    std::int64_t timestamp = 0;

    static void Describe(Engine::Fields<ShopPaymentResult>& fields);
};
