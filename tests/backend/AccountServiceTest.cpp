/*
 * Drives the account service through guest sign-in, sign-in by e-mailed code, linking, switching
 * and signing out, against the harness's backend. A test scripts a reply where it needs a failure,
 * awaits the operation, then compares three things: the outcome, the requests that went out, and
 * the preference names on disk. Those names matter because they decide which player can be reached
 * after a restart. Reading the recorded requests also clears them, so where a test takes them
 * determines which ones it judges.
 */
#include "BackendTest.h"
#include "engine/platform/Device.h"
#include "engine/scene/Scenes.h"
#include "framework/ui/Loading.h"
#include "framework/ui/UIDialogBase.h"
#include "framework/ui/UIService.h"
#include "home/auth/AuthenticationScreen.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string kEmail = "ada@example.com";

class AccountServiceTest : public BackendTest {
protected:
    AccountService& Accounts() { return game.Accounts(); }
};

TEST_F(AccountServiceTest, AGuestsSecretIsStoredBeforeItIsSentAndThenReused) {
    // Status 0 plays a request that gets no reply. The secret must be on disk by then: had the
    // backend created the guest and its reply been lost, an unsaved secret would leave that player
    // out of reach.
    game.Script("POST", "auth/guest", 0);
    EXPECT_EQ(game.Await(Accounts().SignInAsGuestAsync()), Outcome::NetworkError);
    EXPECT_THAT(NamesOnDisk(), ElementsAre("Account.GuestSecret"));
    EXPECT_THAT(GuestSecret(), testing::MatchesRegex("[A-Za-z0-9_-]{43}"));

    EXPECT_EQ(game.Await(Accounts().SignInAsGuestAsync()), Outcome::Success);
    EXPECT_THAT(NamesOnDisk(), ElementsAre("Account.GuestSecret", "Account.Mode", "AuthToken"));
    EXPECT_TRUE(Accounts().IsGuest() && Accounts().IsAuthenticated());

    const auto requests = game.Backend().TakeRequests();
    ASSERT_EQ(requests.size(), 2u);
    // Equal bodies in the failed and the successful attempt show that the retry reuses the stored
    // secret and does not make a new one.
    for (const auto& request : requests) EXPECT_EQ(request.body, R"({"guestSecret":")" + GuestSecret() + "\"}");
}

TEST_F(AccountServiceTest, ACodeSignsInAndLeavesAGuestsSecretInPlace) {
    game.SignInAsGuest();
    const int guest = PlayerId();
    ASSERT_EQ(game.Await(Accounts().RequestCodeAsync(" " + kEmail + "\t")), Outcome::Success);
    EXPECT_EQ(game.Await(Accounts().RequestCodeAsync(kEmail)), Outcome::Cooldown);
    const std::string code = game.Backend().LastSignInCode(kEmail);

    // Picks a code sure to differ from the real one: if that happens to be 000000, then 000001 is
    // sent.
    const std::string wrongCode = code == "000000" ? "000001" : "000000";
    EXPECT_EQ(game.Await(Accounts().VerifyCodeAsync(kEmail, wrongCode, false)), Outcome::InvalidCode);
    EXPECT_THAT(NamesOnDisk(), ElementsAre("Account.GuestSecret", "Account.Mode", "AuthToken"));

    // Drops the requests recorded so far, so that the two counted below belong to this
    // verification: the identity service first, then the game API.
    game.TakePaths();
    EXPECT_EQ(game.Await(Accounts().VerifyCodeAsync(kEmail + " ", " " + code, false)), Outcome::Success);
    const auto requests = game.Backend().TakeRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].body, fmt::format(R"({{"email":"{}","code":"{}","device":"Lumbrix Dawnway Linux {}"}})",
                                            kEmail, code, Engine::Device::Model()));
    EXPECT_EQ(requests[1].path, "auth/orbisvale");
    // The guest's session is still stored at this point, yet its token must not accompany the
    // account's login.
    EXPECT_EQ(requests[1].bearer, "");
    EXPECT_THAT(NamesOnDisk(), ElementsAre("Account.Email", "Account.GuestSecret", "Account.Mode",
                                           "Account.RefreshToken", "AuthToken"));
    // The last argument of VerifyCodeAsync was false, so the code signed in to another player and
    // did not link the guest.
    EXPECT_NE(PlayerId(), guest);

    // The secret kept through the account's sign-in leads back to the same guest. The e-mail
    // address goes, while the platform's refresh token stays on disk.
    game.SignInAsGuest();
    EXPECT_EQ(PlayerId(), guest);
    EXPECT_EQ(Accounts().Email(), std::nullopt);
    EXPECT_THAT(NamesOnDisk(), ElementsAre("Account.GuestSecret", "Account.Mode", "Account.RefreshToken", "AuthToken"));
}

TEST_F(AccountServiceTest, LinkingKeepsThePlayerAndForgetsTheGuest) {
    game.SignInAsGuest();
    const int guest = PlayerId();

    // With true, the code attaches the account to the current guest: the player id stays, and the
    // secret is erased because the account now leads to that player.
    EXPECT_EQ(game.EnterCode(kEmail, true), Outcome::Success);
    EXPECT_EQ(PlayerId(), guest);
    EXPECT_EQ(Accounts().CurrentMode(), Mode::Account);
    EXPECT_EQ(Accounts().Email(), kEmail);
    EXPECT_THAT(NamesOnDisk(), ElementsAre("Account.Email", "Account.Mode", "Account.RefreshToken", "AuthToken"));

    EXPECT_EQ(game.EnterCode(kEmail, true), Outcome::Success);
    EXPECT_EQ(game.TakePaths().back(), "auth/orbisvale") << "there is no guest left to link";
}

TEST_F(AccountServiceTest, AnAccountWithAPlayerChangesNothingUntilTheSwitch) {
    // Gives the e-mail address a player of its own, which is what makes the later link end in
    // AccountHasPlayer.
    game.SignInWithCode(kEmail);
    const int accountsPlayer = PlayerId();
    Accounts().SignOutSilently();
    game.SignInAsGuest();
    // No code has been verified for this guest yet, so there is no account to switch to, and the
    // call fails without sending a request.
    EXPECT_EQ(game.Await(Accounts().SwitchToAccountAsync()), Outcome::InvalidCode);
    EXPECT_THAT(game.TakePaths(), IsEmpty());
    const int guest = PlayerId();

    EXPECT_EQ(game.EnterCode(kEmail, true), Outcome::AccountHasPlayer);
    // A failed switch must cost nothing: the guest stays signed in, and the platform's refresh
    // token stays on disk, so the second attempt below succeeds without a new code.
    game.Script("POST", "auth/orbisvale", 500);
    EXPECT_EQ(game.Await(Accounts().SwitchToAccountAsync()), Outcome::ServerError);
    EXPECT_EQ(PlayerId(), guest);
    EXPECT_TRUE(Accounts().IsGuest());
    EXPECT_THAT(NamesOnDisk(), ElementsAre("Account.GuestSecret", "Account.Mode", "Account.RefreshToken", "AuthToken"));

    EXPECT_EQ(game.Await(Accounts().SwitchToAccountAsync()), Outcome::Success);
    EXPECT_EQ(PlayerId(), accountsPlayer);
    EXPECT_THAT(NamesOnDisk(), ElementsAre("Account.Email", "Account.Mode", "Account.RefreshToken", "AuthToken"));
}

TEST_F(AccountServiceTest, ARefusedLinkLeavesTheGuestAsItWas) {
    game.SignInAsGuest();
    const std::string secret = GuestSecret();
    const std::string session = GamePrefs::GetString("AuthToken");
    // The body does not outweigh the status: 500 fails even with a complete set of tokens. Nor is
    // 200 enough by itself, since a reply without a refreshToken is refused too.
    const std::tuple<int, std::string, Outcome> cases[] = {
        {0, "", Outcome::NetworkError},
        {401, "", Outcome::AccountRejected},
        {403, "", Outcome::AccountDisabled},
        {429, "", Outcome::RateLimited},
        {507, R"({"message":"There is no room left on the disk"})", Outcome::DiskFull},
        {500, R"({"data":{"accessToken":"a","refreshToken":"r","expiresAt":"2999-01-01"}})", Outcome::ServerError},
        {200, "<html>", Outcome::ServerError},
        {200, R"({"data":{"accessToken":"a","expiresAt":"2999-01-01"}})", Outcome::ServerError},
    };
    for (const auto& [status, body, outcome] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", status, body));
        // The identity step succeeds in each round, so the outcome can come from nothing but the
        // scripted link.
        game.Script("POST", "v1/otp/verify", 200, R"({"access_token":"platform"})");
        game.Script("POST", "auth/link", status, body);

        EXPECT_EQ(game.Await(Accounts().VerifyCodeAsync(kEmail, "123456", true)), outcome);
        EXPECT_TRUE(Accounts().IsGuest());
        EXPECT_EQ(GuestSecret(), secret);
        EXPECT_EQ(GamePrefs::GetString("AuthToken"), session);
    }
}

TEST_F(AccountServiceTest, SigningInAgainKeepsWhatEachModeStores) {
    game.SignInAsGuest();
    const std::string secret = GuestSecret();
    EXPECT_TRUE(game.Await(Accounts().ReauthenticateAsync()));
    EXPECT_THAT(NamesOnDisk(), ElementsAre("Account.GuestSecret", "Account.Mode", "AuthToken"));
    EXPECT_EQ(GuestSecret(), secret);

    Accounts().SignOutSilently();
    game.SignInWithCode(kEmail);
    const std::string platformToken = GamePrefs::GetString(AccountService::RefreshTokenKey);
    EXPECT_TRUE(game.Await(Accounts().ReauthenticateAsync()));
    // An account signs in again in two steps: it trades its refresh token at the identity service,
    // then logs in to the game API. The trade yields a new refresh token, which must replace the
    // stored one.
    EXPECT_THAT(game.TakePaths(), ElementsAre("v1/token/refresh", "auth/orbisvale"));
    EXPECT_THAT(NamesOnDisk(), ElementsAre("Account.Email", "Account.Mode", "Account.RefreshToken", "AuthToken"));
    EXPECT_NE(GamePrefs::GetString(AccountService::RefreshTokenKey), platformToken);
    EXPECT_EQ(Accounts().Email(), kEmail);
}

TEST_F(AccountServiceTest, TheIdentityServicesErrorsBecomeOutcomes) {
    // The "error" text picks the outcome. Its key is found in any case, as "ERROR" shows, but its
    // value must match exactly: "Invalid_Code" ends as ServerError. A 200 with an empty
    // access_token is a failure as well.
    const std::tuple<int, std::string, Outcome> cases[] = {
        {400, R"({"error":"invalid_email"})", Outcome::InvalidEmail},
        {401, R"({"ERROR":"invalid_refresh_token"})", Outcome::InvalidCode},
        {429, R"({"error":"rate_limited"})", Outcome::RateLimited},
        {403, R"({"error":"account_disabled"})", Outcome::AccountDisabled},
        {400, R"({"error":"Invalid_Code"})", Outcome::ServerError},
        {400, R"({"error":""})", Outcome::ServerError},
        {401, "<html>", Outcome::ServerError},
        {200, R"({"access_token":"","refresh_token":"r"})", Outcome::ServerError},
        {204, "", Outcome::ServerError},
        {0, "", Outcome::NetworkError},
    };
    for (const auto& [status, body, outcome] : cases) {
        game.Script("POST", "v1/otp/verify", status, body);
        EXPECT_EQ(game.Await(Accounts().VerifyCodeAsync(kEmail, "123456", false)), outcome) << status << body;
        // A failed verification must stop there, with no login at the game API after it.
        EXPECT_THAT(game.TakePaths(), ElementsAre("v1/otp/verify"));
    }
    EXPECT_EQ(GamePrefs::GetString(AccountService::RefreshTokenKey), "");
}

TEST_F(AccountServiceTest, SigningOutClearsEverythingEvenWhenTheLogoutStalls) {
    game.SignInAsGuest();
    game.SignInWithCode(kEmail);
    // A setting that has nothing to do with accounts, stored to show that signing out empties the
    // preferences altogether.
    GamePrefs::SetFloat("SFXVolume", 1);
    game.Await(UIService::ShowNotificationDialog("Left open"));
    game.DelayNextReply("POST", "v1/logout", 60);

    // Left unawaited so that the test can step the clock. The overlay is still up after 4.5
    // seconds; by 6 the sign-out has given up on the logout, whose reply would take 60, and has
    // finished locally.
    Accounts().SignOut().Forget();
    game.Advance(4.5f);
    EXPECT_TRUE(Tovrin::Loading::IsVisible());
    game.Advance(1.5f);

    EXPECT_THAT(game.TakePaths(), ElementsAre("v1/logout"));
    EXPECT_THAT(NamesOnDisk(), IsEmpty());
    EXPECT_FALSE(game.Api().HasSession());
    EXPECT_EQ(Accounts().Email(), std::nullopt);
    EXPECT_FALSE(game.Await(Accounts().ReauthenticateAsync()));
    EXPECT_FALSE(Tovrin::Loading::IsVisible());
    EXPECT_FALSE(Engine::Scenes::FindFirst<UIDialogBase>());
    EXPECT_TRUE(Engine::Scenes::FindFirst<AuthenticationScreen>());
}

TEST_F(AccountServiceTest, NoSecretReachesTheLogEvenWhenTheBackendQuotesIt) {
    game.SignInAsGuest();
    const SerializedTokenData session = StoredSession();
    // Copied now because the calls below may replace or clear what is stored. "half-issued"
    // belongs to a reply that lacks a refresh token: it is refused, but its token must still stay
    // out of the log.
    const Texts secrets{GuestSecret(), session.accessToken, session.refreshToken, "half-issued"};

    game.Script("GET", "auth/me", 500, R"({"message":"Bad bearer )" + session.accessToken + "\"}");
    game.Await(FetchProfile());
    game.Script("POST", "auth/guest", 200, R"({"data":{"accessToken":"half-issued"}})");
    game.Await(Accounts().SignInAsGuestAsync());
    // Start-up tries the refresh token first and falls back to the guest's secret. Both replies
    // quote the secret in plain text, so no JSON key marks it, and it has to be recognised by its
    // value.
    game.Script("POST", "auth/refresh-token", 400, "Unknown: " + session.refreshToken);
    game.Script("POST", "auth/guest", 401, "Unknown: " + GuestSecret());
    game.Await(game.Api().InitializeAsync());

    EXPECT_TRUE(game.Logged("[Account] Game API refused the login (401): Unknown: ***"));
    for (const std::string& secret : secrets) EXPECT_FALSE(game.Logged(secret));
}

}  // namespace
