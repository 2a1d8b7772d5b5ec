/*
 * Maps the members of the profile and settings records to the field names they go by. Each
 * function only registers pairs of a name and a member pointer on the description it is given; it
 * touches no record's values. The two replies build on what BaseResponse describes and add their
 * payload as "data". The names are plain literals, so renaming a member leaves its field name as
 * it was.
 */
#include "backend/records/UserRecords.h"

#include "backend/records/RecordCodecs.h"

void UserCurrency::Describe(Engine::Fields<UserCurrency>& fields) {
    fields.Add("itemId", &UserCurrency::itemId).Add("amount", &UserCurrency::amount);
}

void MeData::Describe(Engine::Fields<MeData>& fields) {
    fields.Add("userId", &MeData::userId)
        .Add("accountId", &MeData::accountId)
        .Add("email", &MeData::email)
        .Add("name", &MeData::name)
        .Add("code", &MeData::code)
        .Add("username", &MeData::username)
        .Add("avatar", &MeData::avatar)
        .Add("exp", &MeData::exp)
        .Add("provider", &MeData::provider)
        .Add("emailVerified", &MeData::emailVerified)
        .Add("createdAt", &MeData::createdAt)
        .Add("updatedAt", &MeData::updatedAt)
        .Add("lastLoginAt", &MeData::lastLoginAt)
        .Add("lastCheckedIn", &MeData::lastCheckedIn)
        .Add("currency", &MeData::currency)
        .Add("firstPurchaseAt", &MeData::firstPurchaseAt);
}

void AuthMeResponse::Describe(Engine::Fields<AuthMeResponse>& fields) {
    // Inherit brings in the base's fields; Add alone would describe just the payload.
    fields.Inherit<BaseResponse>().Add("data", &AuthMeResponse::data);
}

void ChangeNameDataRequest::Describe(Engine::Fields<ChangeNameDataRequest>& fields) {
    fields.Add("username", &ChangeNameDataRequest::username);
}

void GameSettingsItem::Describe(Engine::Fields<GameSettingsItem>& fields) {
    fields.Add("key", &GameSettingsItem::key).Add("value", &GameSettingsItem::value);
}

void GameSettingsResponse::Describe(Engine::Fields<GameSettingsResponse>& fields) {
    fields.Inherit<BaseResponse>().Add("data", &GameSettingsResponse::data);
}
