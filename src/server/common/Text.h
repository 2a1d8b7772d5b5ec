// Small text helpers of the content and the routes.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Server {

/// Replaces every "{{name}}" by `valueOf(name)`. What is put in is not searched again.
std::string FillIn(std::string_view text, const std::function<std::string(const std::string&)>& valueOf);

std::string EscapeHtml(std::string_view text);

struct CheckedText {
    std::string text;
    /// Where the first byte that is not UTF-8 was, when there was one.
    std::optional<std::size_t> firstBadByte;
};

/// The text with each piece that is not UTF-8 replaced by U+FFFD, one for each longest piece that starts as UTF-8
/// would and each byte that cannot start it, as a browser shows it.
CheckedText ReplaceBadUtf8(std::string_view text);

/// The whole text as a decimal number.
std::optional<int> ParseInt(std::string_view text);

}  // namespace Server
