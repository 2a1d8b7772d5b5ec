#include <ctime>

#include "backend/account/AccountService.h"
#include "backend/api/APIService.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Utc.h"
#include "framework/services/GamePrefs.h"
#include "framework/services/ServiceLocator.h"

namespace Tovrin {
namespace {

constexpr std::string_view kSessionKey = "AuthToken";
/// A token this close to its expiry might not outlast the request that carries it.
constexpr std::chrono::seconds kExpiryMargin{30};

bool HasOffset(std::string_view dateTime) {
    constexpr std::size_t kDateLength = 10;
    return dateTime.find_first_of("Zz+-", kDateLength) != std::string_view::npos;
}

/// The instant at which the device's clock shows what a UTC clock shows at `reading`.
Engine::UtcTime AsLocalTime(Engine::UtcTime reading) {
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(reading).time_since_epoch().count();
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    fields.tm_isdst = -1;
    return reading + std::chrono::seconds{std::mktime(&fields) - seconds};
}

std::optional<Engine::UtcTime> ParseExpiry(std::string_view text) {
    const auto time = Engine::ParseIso8601(text);
    return time && !HasOffset(text) ? AsLocalTime(*time) : time;
}

/// An expiry that cannot be read is left for the backend to judge.
bool IsRenewable(const SerializedTokenData& session) {
    const auto expiry = ParseExpiry(session.refreshTokenExpiresAt);
    return !session.refreshToken.empty() && (!expiry || *expiry > Engine::UtcNow());
}

}  // namespace

Engine::Task<IService*> APIService::InitializeAsync() {
    const std::string stored = GamePrefs::GetString(kSessionKey, "");
    if (stored.empty()) {
        Engine::Log::Info("No API session stored");
        co_return this;
    }

    tokenData = Engine::Json::TryParse<SerializedTokenData>(stored);
    if (!tokenData || tokenData->refreshToken.empty()) {
        ClearSession();
        co_return this;
    }

    Token token;
    try {
        token = co_await RefreshSessionAsync();
    } catch (const Engine::JsonError&) {
        // A hotel's sign-in page, say, must not keep the game from starting. The session stays for the next attempt.
    }
    if (!token) Engine::Log::Info("Stored API session could not be renewed");
    co_return this;
}

APIService::Token APIService::CurrentAccessToken() const {
    return tokenData ? Token(tokenData->accessToken) : std::nullopt;
}

bool APIService::SetAuthToken(const SerializedTokenData& session) {
    if (session.accessToken.empty() || session.refreshToken.empty() || session.expiresAt.empty()) return false;

    tokenData = session;
    ++sessionRevision;
    GamePrefs::SetString(kSessionKey, Engine::Json::Write(session));
    GamePrefs::Save();
    return true;
}

void APIService::ClearSession() {
    tokenData.reset();
    ++sessionRevision;
    GamePrefs::DeleteKey(kSessionKey);
    GamePrefs::Save();
}

std::vector<std::string> APIService::HeldSecrets() const {
    if (!tokenData) return {};
    return {tokenData->accessToken, tokenData->refreshToken};
}

Engine::Task<APIService::Token> APIService::GetAccessToken() {
    if (!tokenData) co_return std::nullopt;

    const auto expiry = ParseExpiry(tokenData->expiresAt);
    if (expiry && Engine::UtcNow() < *expiry - kExpiryMargin) co_return tokenData->accessToken;
    co_return co_await RefreshSessionAsync();
}

Engine::Task<APIService::Token> APIService::RefreshSessionAsync() {
    if (refreshInFlight) co_return co_await refreshInFlight->GetTask();

    const Engine::CompletionSource<Token> joiners = refreshInFlight.emplace();
    Token token;
    std::exception_ptr error;
    try {
        token = co_await RefreshOnceAsync();
    } catch (...) {
        error = std::current_exception();
    }

    refreshInFlight.reset();  // First, so that a joiner that needs another renewal starts a new one.
    joiners.TrySetResult(token);
    if (error) std::rethrow_exception(error);
    co_return token;
}

Engine::Task<APIService::Token> APIService::RefreshOnceAsync() {
    // A sign-out or a switch during any of the waits makes this renewal moot: what is held by then stands.
    const int revision = sessionRevision;

    if (tokenData && IsRenewable(*tokenData)) {
        const std::string body = Engine::Json::Write(AuthRefreshTokenRequest{tokenData->refreshToken});
        const auto reply = co_await PostAsync<AuthorizeResponse>(APIDefines::AUTH_REFRESH_TOKEN_API, body,
                                                                 /*tokenRequired=*/false, /*handleError=*/false);
        if (revision != sessionRevision) co_return CurrentAccessToken();

        const bool granted = reply && reply->success && reply->data;
        if (granted && SetAuthToken(SerializedTokenData::CreateFromAuthTokenData(*reply->data))) {
            co_return CurrentAccessToken();
        }
    }

    const auto accounts = co_await ServiceLocator::GetSceneServiceAsync<AccountService>();
    const bool signedInAgain = accounts && co_await accounts->ReauthenticateAsync();
    if (signedInAgain || revision != sessionRevision) co_return CurrentAccessToken();

    Engine::Log::Info("API session lost; the player must log in again");
    ClearSession();
    co_return std::nullopt;
}

}  // namespace Tovrin
