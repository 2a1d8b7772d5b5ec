/*
 * Takes players through signing in, linking, renaming, banning and deletion over HTTP, with a
 * clock that Advance moves. There are two pairs of tokens: an address and its code buy identity
 * tokens, and Present trades the identity access token for game tokens, which the game's own
 * routes accept. With makes a new Client from an answer and leaves the old one as it was, so a
 * test can go on to try tokens that are spent.
 */
#include <gmock/gmock.h>

#include "ServerTest.h"

namespace Server {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

// In lower case on purpose: one test asks for a code with capitals in the address and finds it
// under this one.
constexpr const char* kEmail = "ada@example.org";

class Accounts : public ServerTest {
protected:
    Answer Identity(const std::string& route, const Json& body) const {
        return Fetch("POST", server->IdentityUrl() + "/v1/" + route, body.dump());
    }
    Answer AskForCode(const std::string& email = kEmail) const { return Identity("otp/request", {{"email", email}}); }
    Answer Verify(const std::string& code, const std::string& email = kEmail) const {
        return Identity("otp/verify", {{"email", email}, {"code", code}, {"device", "test"}});
    }
    Answer RefreshIdentity(const Json& tokens) const {
        return Identity("token/refresh", {{"refresh_token", tokens.at("refresh_token")}});
    }
    // The minute's wait comes first because a second code for the same address within 60 seconds
    // is refused. Each call thus also ages all other tokens by a minute.
    Json IdentityTokens(const std::string& email = kEmail) {
        Advance(60s);
        AskForCode(email).Data();
        return Verify(server->LastSignInCode(email), email).Body();
    }
    // The client decides what the token does: a Stranger signs in with it, a guest's own client
    // links that guest.
    static Answer Present(const Client& client, const std::string& route, const Json& tokens) {
        return client.Send("POST", route, {{"accessToken", tokens.at("access_token")}});
    }
    // Sent by a client without an access token, since a refresh must work when that one has
    // expired.
    static Answer Refresh(const Client& client) {
        return Client{client.apiUrl}.Send("POST", "auth/refresh-token", {{"refreshToken", client.refreshToken}});
    }
};

TEST_F(Accounts, AGuestSecretIsOnePlayerForeverAndASecondSignInKeepsTheFirst) {
    const Client first = Guest();
    const Json id = Guest().Get("auth/me")["userId"];
    EXPECT_EQ(first.Get("auth/me")["userId"], id);
    EXPECT_NE(Guest('b').Get("auth/me")["userId"], id);

    Advance(std::chrono::days(1000));
    Restart();
    EXPECT_EQ(Guest().Get("auth/me")["userId"], id);
}

TEST_F(Accounts, GameTokensExpireAndRotate) {
    const Answer signIn = Stranger().Send("POST", "auth/guest", {{"guestSecret", std::string(43, 'a')}});
    EXPECT_EQ(signIn.Data()["expiresAt"], "2027-01-15T09:00:00.000Z");
    const Client guest = Stranger().With(signIn);
    EXPECT_EQ((Client{guest.apiUrl, guest.refreshToken}.Send("GET", "auth/me").status), 401);

    Advance(1h - 1ms);
    EXPECT_EQ(guest.Send("GET", "auth/me").status, 200);
    // A token is good up to the last millisecond of its hour and refused at the hour itself.
    Advance(1ms);
    EXPECT_EQ(guest.Send("GET", "auth/me").Refusal(), "401 UNAUTHORIZED");

    const Client renewed = guest.With(Refresh(guest));
    EXPECT_EQ(renewed.Send("GET", "auth/me").status, 200);
    EXPECT_EQ(Refresh(guest).status, 401);
    Advance(std::chrono::days(30));
    EXPECT_EQ(Refresh(renewed).status, 401);
}

TEST_F(Accounts, SecretsAreNeitherStoredNorPrintedAndFilesAreTheOwnersAlone) {
    const Client guest = Guest('q');
    const Json tokens = IdentityTokens();
    const std::string stored = DatabaseBytes();
    // Shows that the search can find stored text at all; without it the checks that follow would
    // pass on empty bytes.
    EXPECT_NE(stored.find(kEmail), std::string::npos);
    for (const std::string& secret : std::initializer_list<std::string>{
             std::string(43, 'q'), guest.token, guest.refreshToken, tokens["access_token"], tokens["refresh_token"]}) {
        EXPECT_EQ(stored.find(secret), std::string::npos) << secret;
    }

    EXPECT_THAT(Announced(), HasSubstr((folder / "server/outbox/").string()));
    EXPECT_THAT(server->LastSignInCode(kEmail), testing::MatchesRegex("[0-9]{6}"));
    EXPECT_THAT(Announced(), Not(HasSubstr(server->LastSignInCode(kEmail))));
    using std::filesystem::perms;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        EXPECT_EQ(entry.status().permissions() & (perms::group_all | perms::others_all), perms::none) << entry;
    }
}

TEST_F(Accounts, ACodeWorksOnceForItsOwnAddressAndNotForLong) {
    AskForCode("Ada@Example.org").Data();
    const std::string code = server->LastSignInCode(kEmail);
    // A try with the wrong address does not use the code up, as the next line shows.
    EXPECT_EQ(Verify(code, "bob@example.org").Refusal(), "400 invalid_code");
    EXPECT_EQ(Verify(code).Body()["user"]["email"], kEmail);
    EXPECT_EQ(Verify(code).Refusal(), "400 invalid_code");

    // The wait is counted from the request: refused at 59 seconds, granted at 60.
    Advance(59s);
    EXPECT_EQ(AskForCode().Refusal(), "429 cooldown");
    Advance(1s);
    AskForCode().Data();
    Advance(10min);
    EXPECT_EQ(Verify(server->LastSignInCode(kEmail)).Refusal(), "400 invalid_code");

    for (const char* email : {"", "ada", "@example.org", "ada@example", "a@b@c.org", "ada@example.org\nBcc: x"}) {
        EXPECT_EQ(AskForCode(email).Refusal(), "400 invalid_email") << email;
    }
}

TEST_F(Accounts, FiveWrongTriesSpoilACode) {
    AskForCode().Data();
    // Race makes 32 calls: 5 are judged and the other 27 turned away, and the count holds although
    // they run at once.
    EXPECT_EQ(Race([&] { return Verify("wrong"); }), (std::map<int, int>{{400, 5}, {429, 27}}));
    // By now even the right code is refused. A new one works again, with its count begun afresh.
    EXPECT_EQ(Verify(server->LastSignInCode(kEmail)).Refusal(), "429 rate_limited");
    EXPECT_TRUE(IdentityTokens().contains("access_token"));
}

TEST_F(Accounts, IdentityTokensRotateUntilLogoutAndAreNoGameTokens) {
    const Json first = IdentityTokens();
    const Json second = RefreshIdentity(first).Body();
    EXPECT_EQ(second["user"]["email"], kEmail);
    EXPECT_EQ(RefreshIdentity(first).Refusal(), "401 invalid_refresh_token");

    Identity("logout", {{"refresh_token", second["refresh_token"]}}).Data();
    EXPECT_EQ(RefreshIdentity(second).Refusal(), "401 invalid_refresh_token");

    // Neither kind of token passes for the other, in either direction.
    EXPECT_EQ((Client{server->ApiUrl(), second["access_token"]}.Send("GET", "auth/me").status), 401);
    EXPECT_EQ(Present(Stranger(), "auth/orbisvale", {{"access_token", Guest().token}}).status, 401);
}

TEST_F(Accounts, LinkingMovesTheGuestToTheAccount) {
    const Client guest = Guest();
    server->GrantCore(70);
    const Client linked = guest.With(Present(guest, "auth/link", IdentityTokens()));
    EXPECT_EQ(linked.Get("auth/me")["email"], kEmail);
    EXPECT_EQ(Refresh(linked).Data()["user"]["email"], kEmail);
    EXPECT_EQ(Guest().Core(), 70) << "a game that missed the reply has lost its player";

    // Until now the guest secret still opened the linked player. The first sign-in through the
    // account ends that, and the secret then yields a new player with nothing.
    EXPECT_EQ(Stranger().With(Present(Stranger(), "auth/orbisvale", IdentityTokens())).Core(), 70);
    EXPECT_EQ(Guest().Core(), 0) << "the guest secret still opens the linked player";
    EXPECT_EQ(Present(linked, "auth/link", IdentityTokens("bob@example.org")).Refusal(), "400 ALREADY_LINKED");
}

TEST_F(Accounts, LinkingToAnAccountWithAPlayerLeavesTheWayOpenToSwitch) {
    const Client owner = Stranger().With(Present(Stranger(), "auth/orbisvale", IdentityTokens()));
    const Client guest = Guest();
    const Json tokens = IdentityTokens();
    EXPECT_EQ(Present(guest, "auth/link", tokens).Refusal(), "409 ACCOUNT_HAS_PLAYER");
    EXPECT_EQ(guest.Get("auth/me")["provider"], "guest");

    // The refused link has not ended the identity tokens, so the player can switch without asking
    // for a new code.
    const Client switched = guest.With(Present(Stranger(), "auth/orbisvale", RefreshIdentity(tokens).Body()));
    EXPECT_EQ(switched.Get("auth/me")["userId"], owner.Get("auth/me")["userId"]);
}

TEST_F(Accounts, ANameIsOnlyText) {
    const Client guest = Guest();
    const auto rename = [&](const std::string& name) {
        return guest.Send("PUT", "user/username", {{"username", name}});
    };
    EXPECT_EQ(rename("  Zoë 勇者 ").Data()["username"], "Zoë 勇者");
    const std::string attack = "x'; DROP TABLE players; --";
    rename(attack).Data();
    // The length of 3 is needed, as the string would otherwise end at the zero byte and be just
    // "a".
    for (const std::string& name : {std::string("   "), std::string(33, 'x'), std::string("a\0b", 3)}) {
        EXPECT_EQ(rename(name).Refusal(), "400 INVALID_USERNAME");
    }
    EXPECT_EQ(guest.Get("auth/me")["username"], attack);
}

TEST_F(Accounts, DeletionRemovesThePlayerButNotTheAccount) {
    const Client other = Guest();
    const Client player = Stranger().With(Present(Stranger(), "auth/orbisvale", IdentityTokens()));
    // Puts the player on the leaderboard with 40 kills and pays 25, so that the empty board and
    // the 0 further down prove something.
    player.Send("PATCH", player.Start(1), Report(40, 25)).Data();
    player.Send("DELETE", "user").Data();

    EXPECT_EQ(player.Send("GET", "auth/me").status, 401);
    EXPECT_EQ(Refresh(player).status, 401);
    EXPECT_TRUE(other.Get("maps/1/leaderboard")["items"].empty());
    EXPECT_EQ(Stranger().With(Present(Stranger(), "auth/orbisvale", IdentityTokens())).Core(), 0);
}

TEST_F(Accounts, ControlsBanAndExpire) {
    const Client guest = Guest();
    server->SetBanned(true);
    EXPECT_EQ(guest.Send("GET", "auth/me").Refusal(), "403 ACCOUNT_BANNED");
    EXPECT_EQ(Refresh(guest).status, 403);
    // A ban does not end the tokens: the refresh further down still uses the guest's old one.
    server->SetBanned(false);

    // Without the argument only the access tokens end, and a refresh brings new ones; with true
    // the refresh tokens end as well.
    server->ExpireTokens();
    EXPECT_EQ(guest.Send("GET", "auth/me").status, 401);
    const Client renewed = guest.With(Refresh(guest));
    server->ExpireTokens(true);
    EXPECT_EQ(Refresh(renewed).status, 401);
}

}  // namespace
}  // namespace Server
