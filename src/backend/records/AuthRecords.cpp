/*
 * Maps the sign-in records to their JSON keys and turns a granted sign-in into the session that is
 * kept. A renewal's reply is read as an `AuthorizeResponse`, its `data` goes through
 * `CreateFromAuthTokenData`, and `APIService::SetAuthToken` holds and stores the result.
 */
#include "backend/records/AuthRecords.h"

#include "backend/records/RecordCodecs.h"

void AuthOrbisvaleRequest::Describe(Engine::Fields<AuthOrbisvaleRequest>& fields) {
    fields.Add("accessToken", &AuthOrbisvaleRequest::accessToken);
}

void AuthGuestRequest::Describe(Engine::Fields<AuthGuestRequest>& fields) {
    fields.Add("guestSecret", &AuthGuestRequest::guestSecret);
}

void AuthRefreshTokenRequest::Describe(Engine::Fields<AuthRefreshTokenRequest>& fields) {
    fields.Add("refreshToken", &AuthRefreshTokenRequest::refreshToken);
}

void UserData::Describe(Engine::Fields<UserData>& fields) {
    fields.Add("accountId", &UserData::accountId)
        .Add("email", &UserData::email)
        .Add("emailVerified", &UserData::emailVerified)
        .Add("name", &UserData::name)
        .Add("avatar", &UserData::avatar)
        .Add("provider", &UserData::provider);
}

void AuthTokenData::Describe(Engine::Fields<AuthTokenData>& fields) {
    fields.Add("accessToken", &AuthTokenData::accessToken)
        .Add("user", &AuthTokenData::user)
        .Add("expiresIn", &AuthTokenData::expiresIn)
        .Add("expiresAt", &AuthTokenData::expiresAt)
        .Add("refreshToken", &AuthTokenData::refreshToken)
        .Add("refreshTokenExpiresAt", &AuthTokenData::refreshTokenExpiresAt);
}

void AuthorizeResponse::Describe(Engine::Fields<AuthorizeResponse>& fields) {
    // `Inherit` brings in the envelope's own keys, such as `statusCode`, which the request
    // pipeline checks before a caller looks at `data`.
    fields.Inherit<BaseResponse>().Add("data", &AuthorizeResponse::data);
}

void SerializedTokenData::Describe(Engine::Fields<SerializedTokenData>& fields) {
    // These keys are also the stored format: `SetAuthToken` writes them to the preferences and
    // `InitializeAsync` reads them back at the next start. Renaming one would leave sessions
    // already stored without that value.
    fields.Add("accessToken", &SerializedTokenData::accessToken)
        .Add("expiresIn", &SerializedTokenData::expiresIn)
        .Add("expiresAt", &SerializedTokenData::expiresAt)
        .Add("refreshToken", &SerializedTokenData::refreshToken)
        .Add("refreshTokenExpiresAt", &SerializedTokenData::refreshTokenExpiresAt);
}

// Leaves out `user`, so the stored session holds tokens and expiries but no name or email. Values
// are taken unchecked; `SetAuthToken` is what refuses a session without a token or `expiresAt`.
SerializedTokenData SerializedTokenData::CreateFromAuthTokenData(const AuthTokenData& authTokenData) {
    return {.accessToken = authTokenData.accessToken,
            .expiresIn = authTokenData.expiresIn,
            .expiresAt = authTokenData.expiresAt,
            .refreshToken = authTokenData.refreshToken,
            .refreshTokenExpiresAt = authTokenData.refreshTokenExpiresAt};
}
