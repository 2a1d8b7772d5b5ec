/*
 * Repairs UTF-8, fills in templates, escapes HTML and parses whole numbers, with no state shared
 * between calls. ReplaceBadUtf8 walks the text and lets SequenceAt judge one sequence at a time.
 */
#include "server/common/Text.h"

#include <charconv>

namespace Server {
namespace {

/// The length of the UTF-8 sequence at the start of `text`, or 0 when there is none. Then `badLength` is that of the
/// piece to replace.
std::size_t SequenceAt(std::string_view text, std::size_t& badLength) {
    // Needs at least one byte, which the loop in ReplaceBadUtf8 sees to.
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    // The second byte's range excludes overlong forms, surrogates and code points past U+10FFFF.
    unsigned char least = 0x80;
    unsigned char most = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        least = lead == 0xE0 ? 0xA0 : least;
        most = lead == 0xED ? 0x9F : most;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        least = lead == 0xF0 ? 0x90 : least;
        most = lead == 0xF4 ? 0x8F : most;
    } else {
        badLength = 1;
        return 0;
    }
    for (std::size_t index = 1; index < length; ++index) {
        // Past the end counts as 0, below either range, so a cut-off sequence fails here too: E2
        // 82 at the end gives a `badLength` of 2 and one replacement.
        const auto byte = index < text.size() ? static_cast<unsigned char>(text[index]) : 0;
        if (byte < (index == 1 ? least : 0x80) || byte > (index == 1 ? most : 0xBF)) {
            badLength = index;
            return 0;
        }
    }
    return length;
}

}  // namespace

CheckedText ReplaceBadUtf8(std::string_view text) {
    constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    CheckedText checked;
    checked.text.reserve(text.size());
    std::size_t offset = 0;
    while (offset < text.size()) {
        std::size_t badLength = 0;
        const std::size_t length = SequenceAt(text.substr(offset), badLength);
        if (length > 0) {
            checked.text.append(text.substr(offset, length));
            offset += length;
            continue;
        }
        if (!checked.firstBadByte) checked.firstBadByte = offset;
        checked.text.append(kReplacement);
        // At least 1 whenever the length is 0, so the loop moves on.
        offset += badLength;
    }
    return checked;
}

std::string FillIn(std::string_view text, const std::function<std::string(const std::string&)>& valueOf) {
    std::string filled;
    for (;;) {
        const auto open = text.find("{{");
        // Without a "{{" this searches from npos and finds nothing, so the one check below ends
        // the loop for text without names and for a name left open.
        const auto close = text.find("}}", open);
        if (close == std::string_view::npos) return filled.append(text);
        filled.append(text.substr(0, open)).append(valueOf(std::string(text.substr(open + 2, close - open - 2))));
        text.remove_prefix(close + 2);
    }
}

std::string EscapeHtml(std::string_view text) {
    std::string escaped;
    // One pass, so the "&" of an entity just written is not escaped again. Single quotes stay, so
    // an attribute needs double ones.
    for (const char letter : text) {
        switch (letter) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            default: escaped += letter;
        }
    }
    return escaped;
}

std::optional<int> ParseInt(std::string_view text) {
    int number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The number must reach the end: "12a", "+7", " 7" and "" give nothing, as does a value too
    // large for int.
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

}  // namespace Server
