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

/// The whole text as a decimal number.
std::optional<int> ParseInt(std::string_view text);

}  // namespace Server
