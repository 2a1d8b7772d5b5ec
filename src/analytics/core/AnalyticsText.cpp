/*
 * Text helpers that cut by code point and trim or compare by ASCII rules, independent of the
 * locale.
 */
#include "analytics/core/AnalyticsText.h"

#include <utf8proc.h>

#include <algorithm>

namespace Lumbrix::Analytics {

std::string CutText(std::string_view text, std::size_t maxCodePoints) {
    std::string result;
    for (std::size_t count = 0; count < maxCodePoints && !text.empty(); ++count) {
        utf8proc_int32_t codePoint = 0;
        const utf8proc_ssize_t length =
            utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &codePoint);
        // An invalid byte is consumed alone, so the loop always advances. It becomes one
        // replacement character and counts as one code point, which keeps the result valid UTF-8
        // for the JSON writer.
        const std::size_t consumed = length > 0 ? static_cast<std::size_t>(length) : 1;
        result += length > 0 ? text.substr(0, consumed) : "\uFFFD";
        text.remove_prefix(consumed);
    }
    return result;
}

std::string_view TrimBlanks(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Bytes outside A to Z, including those of non-ASCII letters, must match exactly.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    // A text shorter than the prefix yields a shorter piece and so compares unequal.
    return EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

}  // namespace Lumbrix::Analytics
