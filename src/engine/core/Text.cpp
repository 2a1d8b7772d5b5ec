/*
 * Handles text as UTF-8 bytes at its edges and as code points inside. Functions that depend on
 * characters decode, work on the code points and encode again, so invalid bytes come out as
 * U+FFFD. Splitting, joining, replacing and the percent and Base64 codings work on bytes and leave
 * invalid ones untouched. Number parsing trims first and then demands that the whole remainder be
 * used.
 */
#include "engine/core/Text.h"

#include <sodium.h>
#include <utf8proc.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

namespace Engine::Text {

namespace {

utf8proc_category_t CategoryOf(char32_t codePoint) {
    return utf8proc_category(static_cast<utf8proc_int32_t>(codePoint));
}

// Maps each code point to exactly one other, so the count of code points stays while the byte
// length may change.
std::string MapCase(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
    std::u32string codePoints = Decode(text);
    for (char32_t& codePoint : codePoints) codePoint = static_cast<char32_t>(map(static_cast<int>(codePoint)));
    return Encode(codePoints);
}

char AsciiLower(char letter) {
    // Bytes of multi-byte UTF-8 characters lie outside A to Z and pass unchanged.
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    const std::string trimmed = Trim(text);
    // `from_chars` refuses a leading plus, so it is stepped over. "+-5" keeps its plus and fails,
    // where skipping it would have read -5.
    const char* first = trimmed.data() + (trimmed.starts_with('+') && !trimmed.starts_with("+-") ? 1 : 0);
    const char* last = trimmed.data() + trimmed.size();
    Number value{};
    const auto [end, error] = std::from_chars(first, last, value);
    // "12px" stops at the "p" and is refused; empty text and numbers out of range come back as
    // errors.
    return error == std::errc() && end == last ? std::optional(value) : std::nullopt;
}

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string codePoints;
    // The byte count is an upper bound, since each code point uses up at least one byte.
    codePoints.reserve(text.size());
    while (!text.empty()) {
        utf8proc_int32_t codePoint = 0;
        const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
        const auto length = utf8proc_iterate(bytes, std::ssize(text), &codePoint);
        codePoints.push_back(length > 0 ? static_cast<char32_t>(codePoint) : U'\uFFFD');
        // A bad sequence costs one byte, so decoding always advances and picks up again at the
        // next byte: "a", 0xFF, "b" gives three code points.
        text.remove_prefix(length > 0 ? static_cast<std::size_t>(length) : 1);
    }
    return codePoints;
}

std::string Encode(std::u32string_view codePoints) {
    std::string text;
    text.reserve(codePoints.size());
    for (const char32_t codePoint : codePoints) {
        std::array<utf8proc_uint8_t, 4> bytes{};
        const auto length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(codePoint), bytes.data());
        // A value that is not a valid code point encodes to length 0 and adds nothing.
        text.append(bytes.begin(), bytes.begin() + length);
    }
    return text;
}

std::string Sanitized(std::string_view text) {
    return Encode(Decode(text));
}

std::size_t Length(std::string_view text) {
    return Decode(text).size();
}

std::string Left(std::string_view text, std::size_t count) {
    // A count beyond the end returns the whole text.
    return Encode(Decode(text).substr(0, count));
}

bool IsLetter(char32_t codePoint) {
    // Relies on utf8proc numbering its five letter categories consecutively, from upper case to
    // other letters. Combining marks are not among them.
    return CategoryOf(codePoint) >= UTF8PROC_CATEGORY_LU && CategoryOf(codePoint) <= UTF8PROC_CATEGORY_LO;
}

bool IsDigit(char32_t codePoint) {
    return CategoryOf(codePoint) == UTF8PROC_CATEGORY_ND;
}

bool IsSpace(char32_t codePoint) {
    // Tab to carriage return are control characters in Unicode, not separators, so the category
    // test below would miss them.
    if (codePoint < 0x80) return codePoint == U' ' || (codePoint >= U'\t' && codePoint <= U'\r');
    const auto category = CategoryOf(codePoint);
    // U+0085, next line, is a control character too and is named by hand; the range covers space,
    // line and paragraph separators.
    return codePoint == 0x85 || (category >= UTF8PROC_CATEGORY_ZS && category <= UTF8PROC_CATEGORY_ZP);
}

std::string ToUpper(std::string_view text) {
    return MapCase(text, utf8proc_toupper);
}

std::string ToLower(std::string_view text) {
    return MapCase(text, utf8proc_tolower);
}

std::string Trim(std::string_view text) {
    const std::u32string codePoints = Decode(text);
    // A view into `codePoints`, so trimming only moves its ends and copies nothing until `Encode`.
    std::u32string_view kept = codePoints;
    while (!kept.empty() && IsSpace(kept.front())) kept.remove_prefix(1);
    while (!kept.empty() && IsSpace(kept.back())) kept.remove_suffix(1);
    return Encode(kept);
}

bool IsBlank(std::string_view text) {
    return std::ranges::all_of(Decode(text), IsSpace);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, AsciiLower, AsciiLower);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (;;) {
        const std::size_t end = text.find(separator);
        // Without a further separator `end` is npos and the piece is all that is left. Thus "a,,b"
        // gives "a", "" and "b", and empty text gives one empty piece.
        pieces.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string joined;
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        joined.append(index > 0 ? separator : "").append(pieces[index]);
    }
    return joined;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced;
    // An empty `from` would match at the front forever, so it leaves the text as it is.
    // Replacements are not searched again: "aaa" with "aa" to "b" gives "ba".
    for (std::size_t found = text.find(from); !from.empty() && found != text.npos; found = text.find(from)) {
        replaced.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return replaced.append(text);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    const auto value = ParseWhole<float>(text);
    // `from_chars` also reads "inf" and "nan", which are refused here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string FromFloat(float value) {
    return fmt::format("{}", value);
}

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char byte : text) {
        const char lower = AsciiLower(byte);
        const bool plain =
            (lower >= 'a' && lower <= 'z') || (byte >= '0' && byte <= '9') || Contains("-._~", {&byte, 1});
        // Works byte by byte: a space becomes "%20" and a two-byte character two escapes. The
        // unsigned cast keeps bytes above 0x7F from being formatted as negative numbers.
        encoded += plain ? std::string(1, byte) : fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return encoded;
}

std::string PercentDecode(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        unsigned char byte = 0;
        // Both characters must be hex digits for the parse to end at the third byte. "%41" becomes
        // "A", while "%4G" stops early and its "%" is copied as it stands.
        const bool escape = text.size() >= 3 && text.front() == '%' &&
                            std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr == text.data() + 3;
        decoded += escape ? static_cast<char>(byte) : text.front();
        text.remove_prefix(escape ? 3 : 1);
    }
    return decoded;
}

std::string Base64(std::string_view bytes) {
    // The length includes a terminating zero, which is dropped below: three bytes need 5 here and
    // leave 4 characters.
    std::string text(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                      sodium_base64_VARIANT_ORIGINAL);
    text.pop_back();
    return text;
}

}  // namespace Engine::Text
