/*
 * Signs a guest or a platform account in to the game's backend and remembers which of them plays.
 * A platform sign-in first gets tokens from the identity service and then trades the access token
 * for a game session; a guest sends a stored secret instead. Both paths meet in CompleteSignIn,
 * which changes the mode only once the session is accepted. The mode, address, refresh token and
 * guest secret live in the preferences, while APIService holds the session.
 */
#include "backend/account/AccountService.h"

#include <algorithm>
#include <array>

#include "analytics/driver/Analytics.h"
#include "backend/api/APIService.h"
#include "backend/api/MaskSecrets.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/scene/Registration.h"
#include "framework/services/GamePrefs.h"
#include "framework/services/ServiceLocator.h"
#include "framework/ui/Loading.h"
#include "framework/ui/UIService.h"
#include "home/auth/AuthenticationScreen.h"

ENGINE_COMPONENT(AccountService);

using Engine::Task;
using Engine::Text::Trim;
using Tovrin::APIService;
using Tovrin::ServiceLocator;

namespace {

// The link route's answer when the account already has a player; LinkAsync gives it an outcome of
// its own.
constexpr int kConflict = 409;

APIService& Api() {
    return ServiceLocator::GetPlainService<APIService>();
}

std::string StoredRefreshToken() {
    return GamePrefs::GetString(AccountService::RefreshTokenKey, "");
}

// Both a reply without a user and a user without an address give no value.
std::optional<std::string> EmailIn(const OrbisvaleAuthClient::Tokens& tokens) {
    return tokens.User ? tokens.User->Email : std::nullopt;
}

}  // namespace

/// The game backend's answer to a sign-in, and what must be kept out of the log should the answer quote it.
struct AccountService::SignInResult : JsonHttp::Result {
    std::vector<std::string> sentSecrets;
};

AccountService::Mode AccountService::StoredMode() {
    return static_cast<Mode>(GamePrefs::GetInt(ModeKey, static_cast<int>(Mode::None)));
}

// Restores the mode and address from the preferences without any request. An empty stored address
// is read as none.
Task<Tovrin::IService*> AccountService::InitializeAsync() {
    currentMode = StoredMode();
    const std::string email = GamePrefs::GetString(EmailKey, "");
    accountEmail = email.empty() ? std::nullopt : OptionalEmail(email);
    return Task<Tovrin::IService*>::Done(this);
}

// Both halves are needed: the mode is restored from the preferences, so it can name a player while
// there is no session.
bool AccountService::IsAuthenticated() const {
    return currentMode != Mode::None && Api().HasSession();
}

Task<AccountService::Outcome> AccountService::SignInAsGuestAsync() {
    co_return CompleteSignIn(co_await SendGuestSecret(), Mode::Guest, std::nullopt);
}

Task<AccountService::Outcome> AccountService::RequestCodeAsync(std::string email) {
    co_return FromAuthError(co_await OrbisvaleAuthClient::RequestCodeAsync(Trim(email)));
}

Task<AccountService::Outcome> AccountService::VerifyCodeAsync(std::string email, std::string code,
                                                              bool linkCurrentGuest) {
    const auto reply = co_await OrbisvaleAuthClient::VerifyCodeAsync(Trim(email), Trim(code));
    if (!reply.Ok()) co_return FromAuthError(reply);

    // Ok() guarantees the tokens here, because the client turns a verification reply without
    // usable ones into an error.
    const OrbisvaleAuthClient::Tokens& tokens = *reply.Tokens;
    // Saved before the account is linked: if that ends in AccountHasPlayer, SwitchToAccountAsync
    // starts from this refresh token, with no second code.
    SaveAuthTokens(tokens);
    if (linkCurrentGuest && IsGuest() && Api().HasSession()) {
        co_return co_await LinkAsync(tokens.AccessToken, EmailIn(tokens));
    }
    co_return co_await ExchangeAsync(tokens.AccessToken, EmailIn(tokens));
}

// Needs the refresh token left by an earlier verification. The guest secret is erased only after
// the exchange succeeds, so a failure leaves the way back to the guest.
Task<AccountService::Outcome> AccountService::SwitchToAccountAsync() {
    const std::string refreshToken = StoredRefreshToken();
    if (refreshToken.empty()) co_return Outcome::InvalidCode;

    const auto reply = co_await OrbisvaleAuthClient::RefreshAsync(refreshToken);
    if (!reply.Ok()) co_return FromAuthError(reply);
    SaveAuthTokens(*reply.Tokens);

    const Outcome outcome = co_await ExchangeAsync(reply.Tokens->AccessToken, EmailIn(*reply.Tokens));
    if (outcome == Outcome::Success) ForgetGuest();
    co_return outcome;
}

Task<bool> AccountService::ReauthenticateAsync() {
    // This runs behind the player's back, who may sign out or switch meanwhile; a late answer must then change nothing.
    const auto stillWanted = [revision = Api().SessionRevision()] { return Api().SessionRevision() == revision; };

    if (currentMode == Mode::Guest) {
        const SignInResult result = co_await SendGuestSecret();
        // The order of the operands matters: CompleteSignIn stores the session and mode, so it
        // must not run for an answer that came too late.
        co_return stillWanted() && CompleteSignIn(result, Mode::Guest, std::nullopt) == Outcome::Success;
    }

    const std::string refreshToken = StoredRefreshToken();
    if (currentMode != Mode::Account || refreshToken.empty()) co_return false;

    const auto reply = co_await OrbisvaleAuthClient::RefreshAsync(refreshToken);
    // Checked before the tokens are saved, or a late reply would put a refresh token back after a
    // sign-out.
    if (!reply.Ok() || !stillWanted()) co_return false;
    SaveAuthTokens(*reply.Tokens);

    const SignInResult result = co_await SendPlatformToken(APIDefines::AUTH_ORBISVALE_API, reply.Tokens->AccessToken);
    co_return stillWanted() && CompleteSignIn(result, Mode::Account, EmailIn(*reply.Tokens)) == Outcome::Success;
}

Task<> AccountService::SignOut(EGuestSecret guestSecret) {
    {
        // The inner block ends the overlay before the sign-in screen is shown.
        const Tovrin::Loading::Hold overlay;
        // Must come before SignOutSilently, while the refresh token is still there to be read.
        co_await OrbisvaleAuthClient::LogoutAsync(StoredRefreshToken());
        co_await UIService::Clear();
        SignOutSilently(guestSecret);
    }
    co_await UIService::ShowScreen<AuthenticationScreen>();
}

// Ends the session, then clears the stored data and the fields together, so that no later read
// finds the former player. Analytics is told last, when the mode is already None.
void AccountService::SignOutSilently(EGuestSecret guestSecret) {
    Api().ClearSession();
    GamePrefs::ClearGameData(/*except=*/guestSecret == EGuestSecret::Keep ? GuestSecretKey : "");
    GamePrefs::Save();
    accountEmail.reset();
    currentMode = Mode::None;
    Analytics::OnPlayerChanged();
}

Task<AccountService::Outcome> AccountService::ExchangeAsync(std::string ovAccessToken, OptionalEmail email) {
    const SignInResult result = co_await SendPlatformToken(APIDefines::AUTH_ORBISVALE_API, std::move(ovAccessToken));
    co_return CompleteSignIn(result, Mode::Account, std::move(email));
}

Task<AccountService::Outcome> AccountService::LinkAsync(std::string ovAccessToken, OptionalEmail email) {
    std::string bearer;
    try {
        // The bearer tells the backend which guest is to be linked. Asking for it can renew the
        // session, hence the catch.
        bearer = (co_await Api().GetAccessTokenAsync()).value_or("");
    } catch (const Engine::JsonError&) {
        co_return Outcome::ServerError;  // The guest's session had to be renewed, and the answer was unreadable.
    }

    const SignInResult result = co_await SendPlatformToken(APIDefines::AUTH_LINK_API, std::move(ovAccessToken), bearer);
    // Handled before CompleteSignIn, which would report a 409 as a plain ServerError.
    if (result.Status == kConflict) co_return Outcome::AccountHasPlayer;

    const Outcome outcome = CompleteSignIn(result, Mode::Account, std::move(email));
    // The account is now the way back to the progress, so the guest secret goes; after any other
    // outcome it stays.
    if (outcome == Outcome::Success) ForgetGuest();
    co_return outcome;
}

// Reuses the stored secret, so a repeated attempt names the same guest, and makes one only when
// none is stored.
Task<AccountService::SignInResult> AccountService::SendGuestSecret() {
    std::string secret = GamePrefs::GetString(GuestSecretKey, "");
    if (secret.empty()) {
        // Stored before it is sent: the backend may create the player even if its answer never arrives.
        secret = NewGuestSecret();
        GamePrefs::SetString(GuestSecretKey, secret);
        GamePrefs::Save();
    }
    const std::string address = APIService::AddressOf(APIDefines::AUTH_GUEST_API);
    co_return SignInResult{co_await JsonHttp::SendAsync("POST", address, AuthGuestRequest{secret}), {secret}};
}

Task<AccountService::SignInResult> AccountService::SendPlatformToken(std::string_view route, std::string ovAccessToken,
                                                                     std::string bearer) {
    const AuthOrbisvaleRequest body{ovAccessToken};
    const auto result = co_await JsonHttp::SendAsync("POST", APIService::AddressOf(route), body, bearer);
    // Both credentials travel with the result, so that AcceptApiSession can mask them if the body
    // repeats them.
    co_return SignInResult{result, {ovAccessToken, bearer}};
}

// The session comes first and the mode second: a refused session leaves the mode and the stored
// address as they were.
AccountService::Outcome AccountService::CompleteSignIn(const SignInResult& result, Mode mode, OptionalEmail email) {
    const Outcome outcome = AcceptApiSession(result);
    if (outcome == Outcome::Success) SetMode(mode, std::move(email));
    return outcome;
}

// Statuses with an outcome of their own leave early. The rest must be a 2xx with readable data
// whose token APIService accepts. A 200 with an empty body, for example, parses to null, is logged
// and becomes ServerError.
AccountService::Outcome AccountService::AcceptApiSession(const SignInResult& result) {
    if (result.NetworkError()) return Outcome::NetworkError;
    if (result.Status == 403) return Outcome::AccountDisabled;
    if (result.Status == 429) return Outcome::RateLimited;
    if (result.Status == APIService::kInsufficientStorage) return Outcome::DiskFull;

    const auto reply = result.As<AuthorizeResponse>();
    const bool granted = result.Ok() && reply && reply->data;
    if (granted && Api().SetAuthToken(SerializedTokenData::CreateFromAuthTokenData(*reply->data))) {
        return Outcome::Success;
    }

    Engine::Log::Warning("[Account] Game API refused the login ({}): {}", result.Status,
                         MaskSecrets(result.Body, result.sentSecrets));
    // A 401 means the backend did not accept the credential itself, which the player is told apart
    // from a general failure.
    return result.Status == 401 ? Outcome::AccountRejected : Outcome::ServerError;
}

// Keeps the fields and the preferences in step. Without an address, as for a guest, the key is
// deleted so that the next start does not restore an earlier player's.
void AccountService::SetMode(Mode mode, OptionalEmail email) {
    accountEmail = std::move(email);
    currentMode = mode;
    GamePrefs::SetInt(ModeKey, static_cast<int>(mode));
    if (accountEmail && !accountEmail->empty()) {
        GamePrefs::SetString(EmailKey, *accountEmail);
    } else {
        GamePrefs::DeleteKey(EmailKey);
    }
    GamePrefs::Save();
}

void AccountService::SaveAuthTokens(const OrbisvaleAuthClient::Tokens& tokens) {
    // A reply may lack a refresh token; the stored one is then kept rather than overwritten with
    // nothing.
    if (tokens.RefreshToken.empty()) return;
    GamePrefs::SetString(RefreshTokenKey, tokens.RefreshToken);
    GamePrefs::Save();
}

void AccountService::ForgetGuest() {
    GamePrefs::DeleteKey(GuestSecretKey);
    GamePrefs::Save();
}

/// 32 random bytes in unpadded URL-safe Base64.
std::string AccountService::NewGuestSecret() {
    std::array<std::uint8_t, 32> bytes{};
    Engine::Random::FillSecret(bytes);

    // 32 bytes make 44 Base64 characters, one of them padding, so 43 remain. The replacements then
    // swap the two characters that have a meaning in URLs.
    std::string secret = Engine::Text::Base64(std::string(bytes.begin(), bytes.end()));
    std::erase(secret, '=');
    std::ranges::replace(secret, '+', '-');
    std::ranges::replace(secret, '/', '_');
    return secret;
}
