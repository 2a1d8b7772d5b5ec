/*
 * Masks in two passes. The first scans from quote to quote for secret keys and copies everything
 * but their values; the second replaces the known secrets wherever they are left, such as inside
 * an error sentence. No JSON parser is involved, so broken or truncated text is handled too.
 */
#include "backend/api/MaskSecrets.h"

#include <algorithm>

#include "engine/core/Text.h"

namespace {

constexpr std::string_view kMask = "***";
constexpr std::size_t kNowhere = std::string_view::npos;

bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() &&
           Engine::Text::EqualsIgnoreCase(text.substr(text.size() - suffix.size()), suffix);
}

/// Where the text value starts if the quote at `quote` closes the key of a secret.
std::size_t SecretAfter(std::string_view text, std::size_t quote) {
    const std::string_view key = text.substr(0, quote);
    // The comparison ignores case, so "refreshToken" and "guestSecret" both match, while
    // "tokenData" does not.
    if (!EndsWith(key, "token") && !EndsWith(key, "secret")) return kNowhere;

    std::size_t next = quote + 1;
    // A colon and then an opening quote must follow, with or without whitespace, so numbers,
    // objects and null stay as they are.
    for (const char expected : {':', '"'}) {
        next = text.find_first_not_of(" \t\r\n", next);
        if (next == kNowhere || text[next] != expected) return kNowhere;
        ++next;
    }
    return next;
}

/// The closing quote, or the end of a text that was cut short.
std::size_t EndOfValue(std::string_view text, std::size_t start) {
    // A backslash skips the character after it, so an escaped quote does not end the value. If the
    // text stops right after a backslash, `end` is one past its size, hence the `min`.
    std::size_t end = start;
    while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
    return std::min(end, text.size());
}

}  // namespace

std::string MaskSecrets(std::string_view text, const std::vector<std::string>& known) {
    std::string masked;
    std::size_t copied = 0;
    for (std::size_t quote = text.find('"'); quote != kNowhere; quote = text.find('"', quote + 1)) {
        const std::size_t start = SecretAfter(text, quote);
        if (start == kNowhere) continue;
        masked.append(text.substr(copied, start - copied)).append(kMask);
        // Resuming at the closing quote keeps it in the output and stops it from being taken for
        // the end of a key.
        copied = quote = EndOfValue(text, start);
    }
    masked.append(text.substr(copied));

    for (const std::string& secret : known) {
        if (!secret.empty()) masked = Engine::Text::Replace(masked, secret, kMask);
    }
    return masked;
}
