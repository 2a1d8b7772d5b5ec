/*
 * Cuts URLs into path and query, and formats ranks and numbers as text. Both URL functions rest on
 * `SplitUrl` but differ on text without a scheme: `GetIdFromURL` returns it unchanged, while
 * `ParseDeepLinkUrl` logs an error and yields nothing. Both number formats share `GroupThousands`.
 */
#include "framework/services/StringUtil.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Text.h"

using namespace Engine;

namespace {

constexpr auto kNone = std::string_view::npos;
constexpr std::string_view kDigits = "0123456789";

struct Url {
    std::string_view path;
    std::string_view query;
};

bool IsScheme(std::string_view text) {
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const auto mayFollow = [&](char c) {
        return isLetter(c) || kDigits.find(c) != kNone || c == '+' || c == '-' || c == '.';
    };
    return !text.empty() && isLetter(text.front()) && std::ranges::all_of(text, mayFollow);
}

/// "scheme:[//host]path[?query][#fragment]"
std::optional<Url> SplitUrl(std::string_view text) {
    const auto colon = text.find(':');
    if (colon == kNone || !IsScheme(text.substr(0, colon))) return std::nullopt;

    std::string_view rest = text.substr(colon + 1);
    // The fragment is cut off first, so a '?' behind the '#' does not start a query.
    rest = rest.substr(0, rest.find('#'));
    const auto question = rest.find('?');
    Url url{.path = rest.substr(0, question), .query = question == kNone ? "" : rest.substr(question + 1)};
    if (url.path.starts_with("//")) url.path.remove_prefix(std::min(url.path.find('/', 2), url.path.size()));
    return url;
}

std::string GroupThousands(std::string number) {
    const auto first = number.find_first_of(kDigits);
    if (first == kNone) return number;
    // Works leftwards from the point, or from the end if there is none. "-1234567.50" becomes
    // "-1234,567.50", then "-1,234,567.50". The test against `first + 3` keeps a comma from
    // landing before the first digit or after the sign.
    for (auto end = std::min(number.find('.'), number.size()); end > first + 3; end -= 3) number.insert(end - 3, ",");
    return number;
}

std::string_view OrdinalSuffix(int rank) {
    // The teens come first, as the last digit alone would mislead: 112 gives "th", but 122 gives
    // "nd".
    if (rank % 100 >= 11 && rank % 100 <= 13) return "th";
    switch (rank % 10) {
        case 1: return "st";
        case 2: return "nd";
        case 3: return "rd";
        default: return "th";
    }
}

}  // namespace

namespace StringUtil {

std::string GetIdFromURL(std::string_view url) {
    const auto parts = SplitUrl(url);
    if (!parts) return std::string(url);

    const std::string fileName = Text::Split(parts->path, '/').back();
    // Only the last extension goes: "pic.v2.png" gives "pic.v2". A name without a dot is kept
    // whole.
    return fileName.substr(0, fileName.rfind('.'));
}

std::string GetRankOrdinal(int rank) {
    return rank <= 0 ? "-" : fmt::format("{}{}", rank, OrdinalSuffix(rank));
}

std::optional<Query> ParseDeepLinkUrl(std::string_view url) {
    const auto parts = SplitUrl(url);
    if (!parts) {
        Log::Error("Invalid Deep Link URL format: it does not start with a scheme");
        return std::nullopt;
    }

    Query query;
    for (const std::string& piece : Text::Split(parts->query, '&')) {
        const auto pair = Text::Split(piece, '=');
        // Decoding follows splitting, so an encoded '&' or '=' stays part of its value.
        // "a=1&b&a=2" yields just a = 2: "b" is no pair, and the later value wins.
        if (pair.size() == 2) query[Text::PercentDecode(pair[0])] = Text::PercentDecode(pair[1]);
    }
    return query;
}

std::string FormatNumberWithComma(int number) {
    return GroupThousands(std::to_string(number));
}

std::string FormatNumberWithComma(float number) {
    // Halves round away from zero, as prices do; the formatter alone would take them to the even digit.
    const double hundredths = std::round(static_cast<double>(number) * 100);
    // A small negative such as -0.001 rounds to minus zero, which is replaced so that "0.00"
    // appears without a sign.
    return GroupThousands(fmt::format("{:.2f}", hundredths == 0 ? 0 : hundredths / 100));
}

}  // namespace StringUtil
