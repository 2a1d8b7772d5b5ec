/// Who plays on this device: a guest, known by a secret made here, or a platform account. Signs them in and out.
/// No sign-in throws or shows a dialog for a failure; the caller shows `Describe(outcome)`.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "backend/account/OrbisvaleAuthClient.h"
#include "engine/scene/Component.h"
#include "framework/services/IService.h"

class AccountService : public Engine::Component, public Tovrin::IService {
public:
    /// Stored by value.
    enum class Mode { None = 0, Guest = 1, Account = 2 };

    enum class Outcome {
        Success = 0,
        InvalidCode = 1,
        InvalidEmail = 2,
        Cooldown = 3,
        RateLimited = 4,
        AccountDisabled = 5,
        AccountHasPlayer = 6,
        AccountRejected = 7,
        NetworkError = 8,
        ServerError = 9,
        /// The game's backend found no room on its disk for the sign-in.
        DiskFull = 10,
    };

    /// The secret is the only way back to a guest's progress.
    enum class EGuestSecret { Erase, Keep };

    static constexpr std::string_view ModeKey = "Account.Mode";
    static constexpr std::string_view EmailKey = "Account.Email";
    static constexpr std::string_view RefreshTokenKey = "Account.RefreshToken";
    static constexpr std::string_view GuestSecretKey = "Account.GuestSecret";

    /// For the player; empty for `Success`.
    static std::string Describe(Outcome outcome);
    /// Straight from the preferences, for whoever must not create the service.
    static Mode StoredMode();

    Engine::Task<Tovrin::IService*> InitializeAsync() override;

    Mode CurrentMode() const { return currentMode; }
    /// The platform account's address, while in `Mode::Account`.
    const std::optional<std::string>& Email() const { return accountEmail; }
    bool IsAuthenticated() const;
    bool IsGuest() const { return currentMode == Mode::Guest; }

    Engine::Task<Outcome> SignInAsGuestAsync();
    Engine::Task<Outcome> RequestCodeAsync(std::string email);
    /// With `linkCurrentGuest`, a signed-in guest's progress moves to the account; `AccountHasPlayer` changes nothing.
    Engine::Task<Outcome> VerifyCodeAsync(std::string email, std::string code, bool linkCurrentGuest);
    /// After `AccountHasPlayer`: gives up the guest for the account's own player.
    Engine::Task<Outcome> SwitchToAccountAsync();
    /// Signs the same player in again without their noticing, when the game session cannot be renewed.
    Engine::Task<bool> ReauthenticateAsync();

    /// Clears every screen and the game data, and shows the sign-in screen.
    Engine::Task<> SignOut(EGuestSecret guestSecret = EGuestSecret::Erase);
    /// The data part of `SignOut`.
    void SignOutSilently(EGuestSecret guestSecret = EGuestSecret::Erase);

private:
    using OptionalEmail = std::optional<std::string>;
    struct SignInResult;

    Engine::Task<Outcome> ExchangeAsync(std::string ovAccessToken, OptionalEmail email);
    Engine::Task<Outcome> LinkAsync(std::string ovAccessToken, OptionalEmail email);
    /// Takes on the reply's session and the mode, or neither.
    Outcome CompleteSignIn(const SignInResult& result, Mode mode, OptionalEmail email);
    void SetMode(Mode mode, OptionalEmail email);

    static Engine::Task<SignInResult> SendGuestSecret();
    static Engine::Task<SignInResult> SendPlatformToken(std::string_view route, std::string ovAccessToken,
                                                        std::string bearer = {});
    static Outcome AcceptApiSession(const SignInResult& result);
    static Outcome FromAuthError(const OrbisvaleAuthClient::Reply& reply);
    static void SaveAuthTokens(const OrbisvaleAuthClient::Tokens& tokens);
    static void ForgetGuest();
    static std::string NewGuestSecret();

    Mode currentMode = Mode::None;
    OptionalEmail accountEmail;
};
