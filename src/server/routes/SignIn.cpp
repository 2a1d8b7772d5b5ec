#include "server/routes/SignIn.h"

#include "server/common/Secrets.h"
#include "server/routes/Players.h"
#include "server/routes/Progress.h"
#include "server/routes/Roster.h"
#include "server/routes/Tokens.h"

namespace Server {
namespace {

/// The game makes 43 characters; much less could be guessed.
constexpr std::size_t kMinGuestSecret = 16;
constexpr std::size_t kMaxGuestSecret = 128;

Refusal SessionEnded() {
    return {401, "UNAUTHORIZED", "Your session has ended. Please sign in again."};
}

void RefuseIfBanned(const Context& context, PlayerId player) {
    if (context.db.One("SELECT banned FROM players WHERE id = ?", player).Flag("banned")) {
        throw Refusal(403, "ACCOUNT_BANNED", "This account has been banned.");
    }
}

std::int64_t AccountOf(Call& call) {
    const auto account = TokenOwner(call, ETokenKind::IdentityAccess, call.Body()["accessToken"].Text());
    if (!account) throw Refusal(401, "INVALID_ACCOUNT_TOKEN", "Your account could not be confirmed.");
    return *account;
}

/// Other sessions of the player stay valid.
Reply OpenSession(const Call& call, PlayerId player) {
    RefuseIfBanned(call, player);
    call.db.Run("UPDATE players SET signed_in_at = ? WHERE id = ?", call.now, player);
    // On every sign-in, so that a player from before a change of the content gets what a new one would.
    GiveStarterGear(call, player);
    UnlockStage(call, player, call.content.stages.front());

    const IssuedToken access = IssueToken(call, ETokenKind::GameAccess, player);
    const IssuedToken refresh = IssueToken(call, ETokenKind::GameRefresh, player);
    return Success({{"accessToken", access.text},
                    {"user", AccountRecord(call, player)},
                    {"expiresIn", (access.expiresAt - call.now) / 1000},
                    {"expiresAt", IsoText(access.expiresAt)},
                    {"refreshToken", refresh.text},
                    {"refreshTokenExpiresAt", IsoText(refresh.expiresAt)}});
}

}  // namespace

Reply SignInAsGuest(Call& call) {
    const Field secret = call.Body()["guestSecret"];
    if (secret.Text().size() < kMinGuestSecret || secret.Text().size() > kMaxGuestSecret) {
        secret.Fail("has the wrong length");
    }
    const std::string hash = Hash(secret.Text());
    if (const auto known = call.db.First("SELECT id FROM players WHERE guest_hash = ?", hash)) {
        return OpenSession(call, known->Int("id"));
    }
    const PlayerId player = CreatePlayer(call);
    call.db.Run("UPDATE players SET guest_hash = ? WHERE id = ?", hash, player);
    return OpenSession(call, player);
}

Reply SignInWithAccount(Call& call) {
    const auto account = AccountOf(call);
    if (const auto known = call.db.First("SELECT id FROM players WHERE account = ?", account)) {
        call.db.Run("UPDATE players SET guest_hash = NULL WHERE id = ?", known->Int("id"));
        return OpenSession(call, known->Int("id"));
    }
    const PlayerId player = CreatePlayer(call);
    call.db.Run("UPDATE players SET account = ? WHERE id = ?", account, player);
    return OpenSession(call, player);
}

Reply LinkAccount(Call& call) {
    const auto account = AccountOf(call);
    // Both checks let the same link through twice, which is what a game that missed the first reply sends.
    if (call.db.First("SELECT 1 FROM players WHERE account = ? AND id <> ?", account, call.player)) {
        throw Refusal(409, "ACCOUNT_HAS_PLAYER", "This Orbisvale Account already has a player.");
    }
    if (call.db.First("SELECT 1 FROM players WHERE id = ? AND account <> ?", call.player, account)) {
        throw Refusal(400, "ALREADY_LINKED", "This player is already linked to another account.");
    }
    // The guest secret lasts until the account first signs in. A game that misses this reply still takes itself for a
    // guest, and the secret must not lead it to a new, empty player.
    call.db.Run("UPDATE players SET account = ? WHERE id = ?", account, call.player);
    return OpenSession(call, call.player);
}

Reply RefreshSession(Call& call) {
    const auto player = SpendToken(call, ETokenKind::GameRefresh, call.Body()["refreshToken"].Text());
    if (!player) throw SessionEnded();
    return OpenSession(call, *player);
}

PlayerId Authenticate(const Context& context, std::string_view bearer) {
    const auto player = TokenOwner(context, ETokenKind::GameAccess, bearer);
    if (!player) throw SessionEnded();
    RefuseIfBanned(context, *player);
    return *player;
}

}  // namespace Server
