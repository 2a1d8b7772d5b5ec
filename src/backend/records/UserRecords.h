/// The player's profile, and the backend's list of settings.
#pragma once

#include <string>

#include "backend/records/BaseResponse.h"

/// The player's balance of Core.
struct UserCurrency {
    int itemId = 0;
    int amount = 0;

    static void Describe(Engine::Fields<UserCurrency>& fields);
};

struct MeData {
    int userId = 0;
    std::string accountId;
    std::string email;
    std::string name;
    /// The short public code, shown before the name as "#code username".
    std::string code;
    std::string username;
    std::string avatar;
    int exp = 0;
    std::string provider;
    bool emailVerified = false;
    std::string createdAt;
    std::string updatedAt;
    std::string lastLoginAt;
    std::string lastCheckedIn;
    RecordPtr<UserCurrency> currency;
    /// Empty until the first purchase in the shop.
    std::string firstPurchaseAt;

    static void Describe(Engine::Fields<MeData>& fields);
};

/// Reply of "auth/me" and "user/username".
struct AuthMeResponse : BaseResponse {
    RecordPtr<MeData> data;

    static void Describe(Engine::Fields<AuthMeResponse>& fields);
};

struct ChangeNameDataRequest {
    std::string username;

    static void Describe(Engine::Fields<ChangeNameDataRequest>& fields);
};

struct GameSettingsItem {
    std::string key;
    std::string value;

    static void Describe(Engine::Fields<GameSettingsItem>& fields);
};

struct GameSettingsResponse : BaseResponse {
    RecordPtr<RecordList<GameSettingsItem>> data;

    static void Describe(Engine::Fields<GameSettingsResponse>& fields);
};
