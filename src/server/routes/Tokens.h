// The expiring tokens of the game's backend and of the identity service. Only their hashes are kept.
#pragma once

#include "server/routes/Call.h"

namespace Server {

/// Stored in the database. A token of one kind never passes for another.
enum class ETokenKind { GameAccess = 0, GameRefresh = 1, IdentityAccess = 2, IdentityRefresh = 3 };

struct IssuedToken {
    std::string text;
    Millis expiresAt = 0;
};

/// The owner is a player for the game's tokens and an account for the identity service's.
IssuedToken IssueToken(const Context& context, ETokenKind kind, std::int64_t owner);
/// Absent for a token that is unknown or has expired.
std::optional<std::int64_t> TokenOwner(const Context& context, ETokenKind kind, std::string_view token);
/// The same, and the token is used up.
std::optional<std::int64_t> SpendToken(const Context& context, ETokenKind kind, std::string_view token);

void RevokeTokens(const Context& context, ETokenKind kind, std::int64_t owner);

}  // namespace Server
