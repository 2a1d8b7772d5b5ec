#include "server/routes/Players.h"

#include <fmt/format.h>

#include "server/routes/Tokens.h"

namespace Server {
namespace {

constexpr int kMaxNameLength = 32;

std::string CheckedName(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    std::string name = first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
    const auto length = std::ranges::count_if(name, [](unsigned char byte) { return (byte & 0xC0) != 0x80; });
    if (length == 0 || length > kMaxNameLength) {
        throw Refusal(400, "INVALID_USERNAME", fmt::format("A name has 1 to {} characters.", kMaxNameLength));
    }
    if (std::ranges::any_of(name, [](unsigned char byte) { return byte < ' ' || byte == 0x7F; })) {
        throw Refusal(400, "INVALID_USERNAME", "That name contains a character that cannot be shown.");
    }
    return name;
}

}  // namespace

PlayerId CreatePlayer(const Context& context) {
    return context.db
        .One("INSERT INTO players (username, created_at) VALUES (?, ?) RETURNING id", context.content.newPlayerName,
             context.now)
        .Int("id");
}

Json AccountRecord(const Context& context, PlayerId player) {
    const Row row = context.db.One(
        "SELECT username, account, email FROM players LEFT JOIN accounts ON accounts.id = account WHERE players.id = ?",
        player);
    const bool isGuest = row.IsNull("account");
    return {{"accountId", isGuest ? Json() : Json(std::to_string(row.Int("account")))},
            {"email", isGuest ? Json() : Json(row.Text("email"))},
            {"emailVerified", !isGuest},
            {"name", row.Text("username")},
            {"provider", isGuest ? "guest" : "orbisvale"}};
}

void AddCore(const Context& context, PlayerId player, std::int64_t amount) {
    context.db.Run("UPDATE players SET core = min(core + ?, ?) WHERE id = ?", amount,
                   std::numeric_limits<std::int32_t>::max(), player);
}

Reply GetProfile(Call& call) {
    const Row row = call.db.One("SELECT * FROM players WHERE id = ?", call.player);
    Json profile = AccountRecord(call, call.player);
    // The game shows the code in the player's own leaderboard row and the id in the others, so the two are the same.
    profile.update({{"userId", call.player},
                    {"code", std::to_string(call.player)},
                    {"username", row.Text("username")},
                    {"createdAt", TimeOrNull(row, "created_at")},
                    {"lastLoginAt", TimeOrNull(row, "signed_in_at")},
                    {"firstPurchaseAt", TimeOrNull(row, "first_purchase_at")},
                    {"currency", {{"itemId", call.content.coreItemId}, {"amount", row.Int("core")}}}});
    return Success(profile);
}

Reply RenamePlayer(Call& call) {
    call.db.Run("UPDATE players SET username = ? WHERE id = ?", CheckedName(call.Body()["username"].Text()),
                call.player);
    return GetProfile(call);
}

Reply DeletePlayer(Call& call) {
    RevokeTokens(call, ETokenKind::GameAccess, call.player);
    RevokeTokens(call, ETokenKind::GameRefresh, call.player);
    call.events.ForgetPlayer(call.player);
    call.db.Run("DELETE FROM players WHERE id = ?", call.player);
    return Success();
}

}  // namespace Server
