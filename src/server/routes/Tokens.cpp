/*
 * Issues, looks up, spends and revokes tokens of all kinds in one table. The plain text leaves
 * only in the IssuedToken, so a lookup hashes what it is given and compares hashes.
 */
#include "server/routes/Tokens.h"

#include "server/common/Secrets.h"

namespace Server {
namespace {

Millis LifetimeOf(ETokenKind kind) {
    if (kind == ETokenKind::GameAccess) return ToMillis(std::chrono::hours(1));
    if (kind == ETokenKind::IdentityAccess) return ToMillis(std::chrono::minutes(15));
    return ToMillis(std::chrono::days(kind == ETokenKind::GameRefresh ? 30 : 90));
}

}  // namespace

IssuedToken IssueToken(const Context& context, ETokenKind kind, std::int64_t owner) {
    IssuedToken token{NewToken(), context.now + LifetimeOf(kind)};
    // Clears out expired tokens of every owner, which keeps the table from growing. Lookups test
    // the expiry themselves and do not depend on this.
    context.db.Run("DELETE FROM tokens WHERE expires_at <= ?", context.now);
    context.db.Run("INSERT INTO tokens VALUES (?, ?, ?, ?)", Hash(token.text), static_cast<int>(kind), owner,
                   token.expiresAt);
    return token;
}

std::optional<std::int64_t> TokenOwner(const Context& context, ETokenKind kind, std::string_view token) {
    const auto row = context.db.First("SELECT owner FROM tokens WHERE hash = ? AND kind = ? AND expires_at > ?",
                                      Hash(token), static_cast<int>(kind), context.now);
    if (!row) return std::nullopt;
    return row->Int("owner");
}

std::optional<std::int64_t> SpendToken(const Context& context, ETokenKind kind, std::string_view token) {
    const auto owner = TokenOwner(context, kind, token);
    // With the row gone, spending the same token again finds no owner.
    if (owner) context.db.Run("DELETE FROM tokens WHERE hash = ?", Hash(token));
    return owner;
}

void RevokeTokens(const Context& context, ETokenKind kind, std::int64_t owner) {
    // The kind is needed beside the owner, since a player and an account may have the same number.
    context.db.Run("DELETE FROM tokens WHERE kind = ? AND owner = ?", static_cast<int>(kind), owner);
}

}  // namespace Server
