#include "server/routes/Identity.h"

#include <fmt/format.h>

#include "server/common/Files.h"
#include "server/common/Secrets.h"
#include "server/routes/Tokens.h"

namespace Server {
namespace {

constexpr std::chrono::seconds kCooldown{60};
constexpr std::chrono::minutes kCodeLifetime{10};
constexpr int kMaxTries = 5;
constexpr std::size_t kMaxEmailBytes = 254;
constexpr std::string_view kCodeLabel = "Your sign-in code is ";
constexpr std::size_t kCodeDigits = 6;

std::string Lowered(std::string text) {
    for (char& letter : text) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return text;
}

bool IsEmail(std::string_view text) {
    const auto isPrintable = [](char letter) { return letter > ' ' && letter <= '~'; };
    if (text.size() > kMaxEmailBytes || !std::ranges::all_of(text, isPrintable)) return false;
    if (std::ranges::count(text, '@') != 1 || text.starts_with('@')) return false;
    const auto domain = text.substr(text.find('@') + 1);
    return domain.find('.') != std::string_view::npos && !domain.starts_with('.') && !domain.ends_with('.');
}

std::string EmailOf(Call& call) {
    std::string email = Lowered(call.Body()["email"].Text());
    if (!IsEmail(email)) throw Refusal(400, "invalid_email", "That is not an e-mail address.");
    return email;
}

/// One file for each address, named so that the address has no say in the path.
std::filesystem::path MessagePath(const Site& site, const std::string& email) {
    return std::filesystem::path(site.outbox) / fmt::format("sign-in-{}.txt", Hash(email).substr(0, 16));
}

void SendCode(const Site& site, const std::string& email, const std::string& code) {
    const auto path = MessagePath(site, email);
    MakePrivateFolders(site.outbox);
    WritePrivateFile(path, fmt::format("To: {}\nSubject: Sign in to your Orbisvale Account\n\n"
                                       "{}{}. It works once, within {} minutes.\n",
                                       email, kCodeLabel, code, kCodeLifetime.count()));
    site.announce("No mail is sent from this machine. The sign-in code is in " + path.string());
}

Reply IssueIdentity(const Call& call, std::int64_t account) {
    const std::string email = call.db.One("SELECT email FROM accounts WHERE id = ?", account).Text("email");
    const Json tokens = {{"access_token", IssueToken(call, ETokenKind::IdentityAccess, account).text},
                         {"refresh_token", IssueToken(call, ETokenKind::IdentityRefresh, account).text},
                         {"user", {{"email", email}}}};
    return {200, tokens.dump()};
}

}  // namespace

Reply RequestCode(Call& call) {
    const std::string email = EmailOf(call);
    // A time in the future means that the clock was set back; it must not lock the address out.
    if (call.db.First("SELECT 1 FROM sign_in_codes WHERE email = ? AND sent_at > ? AND sent_at <= ?", email,
                      call.now - ToMillis(kCooldown), call.now)) {
        throw Refusal(429, "cooldown", "A code was just sent. Please wait a minute.");
    }
    const std::string code = NewSixDigitCode();
    call.db.Run("DELETE FROM sign_in_codes WHERE sent_at <= ?", call.now - ToMillis(kCodeLifetime));
    call.db.Run("REPLACE INTO sign_in_codes (email, hash, sent_at) VALUES (?, ?, ?)", email, Hash(email + " " + code),
                call.now);
    SendCode(call.site, email, code);
    return Success();
}

Reply VerifyCode(Call& call) {
    const std::string email = EmailOf(call);
    const std::string code = call.Body()["code"].Text();
    const auto wrongCode = [] { return Refusal(400, "invalid_code", "That code is wrong or has expired."); };

    const auto sent = call.db.First("SELECT hash, tries FROM sign_in_codes WHERE email = ? AND sent_at > ?", email,
                                    call.now - ToMillis(kCodeLifetime));
    if (!sent || sent->IsNull("hash")) throw wrongCode();
    if (sent->Int("tries") >= kMaxTries) throw Refusal(429, "rate_limited", "Too many tries. Ask for a new code.");
    if (sent->Text("hash") != Hash(email + " " + code)) {
        call.db.Run("UPDATE sign_in_codes SET tries = tries + 1 WHERE email = ?", email);
        return wrongCode().ToReply();  // Not thrown, since the try has to be kept.
    }

    // The row stays, for the cooldown.
    call.db.Run("UPDATE sign_in_codes SET hash = NULL WHERE email = ?", email);
    call.db.Run("INSERT OR IGNORE INTO accounts (email) VALUES (?)", email);
    return IssueIdentity(call, call.db.One("SELECT id FROM accounts WHERE email = ?", email).Int("id"));
}

Reply RefreshIdentity(Call& call) {
    const auto account = SpendToken(call, ETokenKind::IdentityRefresh, call.Body()["refresh_token"].Text());
    if (!account) throw Refusal(401, "invalid_refresh_token", "Please sign in again.");
    return IssueIdentity(call, *account);
}

Reply LogOut(Call& call) {
    SpendToken(call, ETokenKind::IdentityRefresh, call.Body()["refresh_token"].Text());
    return Success();
}

std::string ReadCodeFromOutbox(const Site& site, const std::string& email) {
    const auto path = MessagePath(site, Lowered(email));
    if (!std::filesystem::exists(path)) return "";
    const std::string message = ReadFile(path);
    return message.substr(message.find(kCodeLabel) + kCodeLabel.size(), kCodeDigits);
}

}  // namespace Server
