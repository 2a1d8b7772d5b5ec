/*
 * Checks how a stored session is renewed, lost or replaced, by running the game against a scripted
 * backend. A test signs in, changes the expiry of the stored token or ages the backend's tokens,
 * then starts the game again or asks for an access token. It judges the result by the requests
 * that went out, in order, and by what remains in GamePrefs. Request records are taken out as they
 * are read, so a check counts what was sent since the last take.
 */
#include <cstdlib>

#include "BackendTest.h"
#include "engine/core/ScopeGuard.h"
#include "engine/core/Utc.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class SessionTest : public BackendTest {
protected:
    static std::string In(std::chrono::seconds delay) { return Engine::FormatIso8601(Engine::UtcNow() + delay); }

    // Changes the expiry alone, so the backend still knows both tokens. The ASSERT leaves only
    // this helper when it fails; the calling test goes on.
    void SetExpiry(std::string expiresAt) {
        SerializedTokenData session = StoredSession();
        session.expiresAt = std::move(expiresAt);
        ASSERT_TRUE(game.Api().SetAuthToken(session));
    }

    void StartAgain() {
        game.Restart();
        game.Await(game.Api().InitializeAsync());
    }
};

TEST_F(SessionTest, EveryStartRenewsTheStoredSession) {
    game.SignInAsGuest();
    // Copied before the restart, because the renewal replaces both stored tokens.
    const SerializedTokenData before = StoredSession();

    StartAgain();

    const auto requests = game.Backend().TakeRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "auth/refresh-token");
    // The renewal carries no bearer token: the refresh token in the body is its only proof.
    EXPECT_EQ(requests[0].bearer, "");
    EXPECT_EQ(requests[0].body, R"({"refreshToken":")" + before.refreshToken + "\"}");
    EXPECT_NE(StoredSession().accessToken, before.accessToken);
    EXPECT_EQ(game.Api().CurrentAccessToken(), StoredSession().accessToken);
    EXPECT_TRUE(game.Accounts().IsAuthenticated());
}

TEST_F(SessionTest, AnUnusableStoredSessionIsDeletedWithoutTraffic) {
    // Text that is not JSON, JSON without an object and an object without a refresh token must all
    // end the same way.
    for (const auto* stored : {"", "{broken", "null", R"({"accessToken":"a"})"}) {
        GamePrefs::SetString("AuthToken", stored);
        game.Await(game.Api().InitializeAsync());
        EXPECT_FALSE(game.Api().HasSession()) << stored;
        EXPECT_EQ(GamePrefs::GetString("AuthToken"), "") << stored;
    }
    EXPECT_THAT(game.TakePaths(), IsEmpty());
}

TEST_F(SessionTest, ATokenIsRenewedWithinThirtySecondsOfItsExpiry) {
    game.SignInAsGuest();
    // Tells whether asking for a token caused any request. Taking the paths also empties the
    // record for the next call.
    const auto renews = [this](std::string expiresAt) {
        SetExpiry(std::move(expiresAt));
        game.Await(game.Api().GetAccessTokenAsync());
        return !game.TakePaths().empty();
    };
    // The first 19 characters are date and time to the second, as in 2030-01-02T03:04:05, so the
    // offset is cut off.
    const auto withoutOffset = [](std::chrono::seconds delay) { return In(delay).substr(0, 19); };

    EXPECT_FALSE(renews(In(31s)));
    EXPECT_TRUE(renews(In(29s)));
    // An expiry that cannot be read counts as expired.
    EXPECT_TRUE(renews("soon"));
    // At 12:00 UTC this gives 13:00+02:00, which is 11:00 UTC and so already past. Ignoring the
    // offset would leave an hour and no renewal.
    EXPECT_TRUE(renews(withoutOffset(1h) + "+02:00"));

    const char* zone = std::getenv("TZ");
    // The old value is copied into a string because setenv may invalidate what getenv returned.
    // The guard puts the zone back however the test ends, so later tests do not run in it.
    const Engine::ScopeGuard restoreZone([before = std::string(zone ? zone : "")] {
        before.empty() ? unsetenv("TZ") : setenv("TZ", before.c_str(), 1);
        tzset();
    });
    // POSIX reverses the sign: EAST-2 is two hours ahead of UTC.
    setenv("TZ", "EAST-2", 1);
    // An expiry without an offset is read as local time. At 12:00 UTC, one hour on reads as 13:00
    // local, or 11:00 UTC, which is past; three hours on is 13:00 UTC, with an hour left.
    EXPECT_TRUE(renews(withoutOffset(1h))) << "local time";
    EXPECT_FALSE(renews(withoutOffset(3h)));
}

TEST_F(SessionTest, ConcurrentCallsShareOneRenewal) {
    game.SignInAsGuest();
    SetExpiry(In(0s));

    // The braced list makes all three calls before the loop awaits the first, so they meet the
    // expired token together.
    for (const auto& call : {FetchProfile(), FetchProfile(), FetchProfile()}) EXPECT_TRUE(game.Await(call));

    const auto requests = game.Backend().TakeRequests();
    // One renewal and three profile requests. The loop starts at 1 to skip the renewal, and shows
    // that the profiles waited for the new token.
    ASSERT_EQ(requests.size(), 4u);
    for (std::size_t i = 1; i < requests.size(); ++i) EXPECT_EQ(requests[i].bearer, StoredSession().accessToken);
}

TEST_F(SessionTest, AFailedRenewalSignsTheSameGuestInAgain) {
    game.SignInAsGuest();
    const int player = PlayerId();
    // A status of 200 is not enough: the reply must also report success and hold complete data.
    // The fourth has all the tokens but says false, the fifth lacks the refresh token.
    const std::pair<int, std::string> refusals[] = {
        {401, ""},
        {0, ""},
        {200, R"({"statusCode":200,"success":true,"data":null})"},
        {200, R"({"success":false,"data":{"accessToken":"a","refreshToken":"r","expiresAt":"2999-01-01"}})"},
        {200, R"({"success":true,"data":{"accessToken":"a","expiresAt":"2999-01-01"}})"},
    };
    for (const auto& [status, body] : refusals) {
        // PlayerId() asks auth/me itself, so the call before the loop would otherwise be counted
        // in the first round.
        game.TakePaths();
        SetExpiry(In(0s));
        game.Script("POST", "auth/refresh-token", status, body);
        // Asking for the player sets off the renewal; its refusal leads to a guest sign-in, which
        // must give the same player.
        EXPECT_EQ(PlayerId(), player);
        EXPECT_THAT(game.TakePaths(), ElementsAre("auth/refresh-token", "auth/guest", "auth/me")) << body;
    }

    game.SkipCalendar(400 * 24 * 3600.0);
    StartAgain();
    EXPECT_THAT(game.TakePaths(), ElementsAre("auth/guest")) << "an expired refresh token is not even tried";
}

TEST_F(SessionTest, AnAccountSignsInAgainThroughTheIdentityServiceOrLosesItsSession) {
    game.SignInWithCode("ada@example.com");
    const std::string platformToken = GamePrefs::GetString(AccountService::RefreshTokenKey);

    game.Backend().ExpireTokens(/*includingRefreshTokens=*/true);
    StartAgain();
    // Each step is tried only after the one before it fails or supplies what it needs: the game's
    // own refresh token, then the identity service's, then a new sign-in with the result.
    EXPECT_THAT(game.TakePaths(), ElementsAre("auth/refresh-token", "v1/token/refresh", "auth/orbisvale"));
    EXPECT_TRUE(game.Accounts().IsAuthenticated());
    EXPECT_EQ(game.Accounts().Email(), "ada@example.com");
    // The identity service hands out a new refresh token, and the stored one must follow it.
    EXPECT_NE(GamePrefs::GetString(AccountService::RefreshTokenKey), platformToken);

    game.Backend().ExpireTokens(/*includingRefreshTokens=*/true);
    game.Script("POST", "v1/token/refresh", 401, R"({"error":"invalid_refresh_token"})");
    StartAgain();
    EXPECT_FALSE(game.Accounts().IsAuthenticated());
    EXPECT_EQ(GamePrefs::GetString("AuthToken"), "");
    // The mode outlives the session, so the game still knows that this player has an account.
    EXPECT_EQ(game.Accounts().CurrentMode(), Mode::Account);
    EXPECT_TRUE(game.Logged("API session lost; the player must log in again"));
}

TEST_F(SessionTest, AnUnreadableRenewalFailsItsStarterButNeitherJoinersNorTheStartOfTheGame) {
    game.SignInAsGuest();
    SetExpiry(In(0s));
    game.Script("POST", "auth/refresh-token", 200, "<html>");

    // The first call starts the renewal and the second joins it while it is under way. Only the
    // first gets the exception; the second gets no token.
    const auto starter = game.Api().GetAccessTokenAsync();
    const auto joiner = game.Api().GetAccessTokenAsync();
    EXPECT_THROW(game.Await(starter), Engine::JsonError);
    EXPECT_EQ(game.Await(joiner), std::nullopt);

    game.Script("POST", "auth/refresh-token", 200, "<html>");
    // Linking the guest needs a valid token, so the same failure comes up here, as an outcome
    // instead of an exception.
    EXPECT_EQ(game.EnterCode("ada@example.com", /*linkCurrentGuest=*/true), Outcome::ServerError);
    EXPECT_TRUE(game.Accounts().IsGuest());

    game.Script("POST", "auth/refresh-token", 200, "<html>");
    StartAgain();
    EXPECT_TRUE(game.Await(FetchProfile()));
}

TEST_F(SessionTest, ARenewalInFlightDoesNotUndoASignOut) {
    for (const std::string slowRoute : {"auth/refresh-token", "auth/guest", "v1/token/refresh", "auth/orbisvale"}) {
        SCOPED_TRACE(slowRoute);
        slowRoute == "auth/guest" ? game.SignInAsGuest() : game.SignInWithCode("ada@example.com");
        SetExpiry(In(0s));
        // The later routes are reached only when the first renewal is refused.
        if (slowRoute != "auth/refresh-token") game.Script("POST", "auth/refresh-token", 401);
        // The reply is held for 3 and the clock moves by 1, so the sign-out below falls while the
        // request is open.
        game.DelayNextReply("POST", slowRoute, 3);

        const auto renewal = game.Api().GetAccessTokenAsync();
        game.Advance(1);
        ASSERT_FALSE(renewal.IsDone());
        game.Accounts().SignOutSilently();

        EXPECT_EQ(game.Await(renewal), std::nullopt);
        EXPECT_FALSE(game.Api().HasSession());
        EXPECT_EQ(AccountService::StoredMode(), Mode::None);
        EXPECT_EQ(GamePrefs::GetString(AccountService::RefreshTokenKey), "");
    }
}

TEST_F(SessionTest, ARenewalInFlightDoesNotUndoASwitch) {
    game.SignInWithCode("ada@example.com");
    const int accountsPlayer = PlayerId();

    for (const std::string slowRoute : {"auth/refresh-token", "auth/guest"}) {
        SCOPED_TRACE(slowRoute);
        game.Accounts().SignOutSilently();
        game.SignInAsGuest();
        // Leaves the choice between the two players open, which SwitchToAccountAsync() then
        // settles.
        ASSERT_EQ(game.EnterCode("ada@example.com", true), Outcome::AccountHasPlayer);
        SetExpiry(In(0s));
        if (slowRoute == "auth/guest") game.Script("POST", "auth/refresh-token", 401);
        game.DelayNextReply("POST", slowRoute, 3);

        const auto renewal = game.Api().GetAccessTokenAsync();
        game.Advance(1);
        ASSERT_EQ(game.Await(game.Accounts().SwitchToAccountAsync()), Outcome::Success);
        // The result does not matter here. Waiting lets the late reply arrive before the checks,
        // when it could still overwrite the account's session.
        game.Await(renewal);

        EXPECT_EQ(PlayerId(), accountsPlayer);
        EXPECT_EQ(game.Accounts().CurrentMode(), Mode::Account);
    }
}

}  // namespace
