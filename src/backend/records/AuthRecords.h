/// Signing in, and the tokens of a game session.
#pragma once

#include <string>

#include "backend/records/BaseResponse.h"

/// Body of "auth/orbisvale" and "auth/link".
struct AuthOrbisvaleRequest {
    /// The identity service's token, not the game's.
    std::string accessToken;

    static void Describe(Engine::Fields<AuthOrbisvaleRequest>& fields);
};

struct AuthGuestRequest {
    std::string guestSecret;

    static void Describe(Engine::Fields<AuthGuestRequest>& fields);
};

struct AuthRefreshTokenRequest {
    std::string refreshToken;

    static void Describe(Engine::Fields<AuthRefreshTokenRequest>& fields);
};

/// The account behind a session.
struct UserData {
    std::string accountId;
    std::string email;
    bool emailVerified = false;
    std::string name;
    std::string avatar;
    std::string provider;

    static void Describe(Engine::Fields<UserData>& fields);
};

/// A game session as the backend issues it. The two expiry texts are ISO 8601.
struct AuthTokenData {
    std::string accessToken;
    RecordPtr<UserData> user;
    int expiresIn = 0;
    std::string expiresAt;
    std::string refreshToken;
    std::string refreshTokenExpiresAt;

    static void Describe(Engine::Fields<AuthTokenData>& fields);
};

/// Reply of every route that opens or renews a session.
struct AuthorizeResponse : BaseResponse {
    RecordPtr<AuthTokenData> data;

    static void Describe(Engine::Fields<AuthorizeResponse>& fields);
};

/// A game session as the device stores it: without the account.
struct SerializedTokenData {
    std::string accessToken;
    int expiresIn = 0;
    std::string expiresAt;
    std::string refreshToken;
    std::string refreshTokenExpiresAt;

    static void Describe(Engine::Fields<SerializedTokenData>& fields);
    static SerializedTokenData CreateFromAuthTokenData(const AuthTokenData& authTokenData);
};
