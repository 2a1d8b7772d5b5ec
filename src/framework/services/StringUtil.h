/// Texts made from addresses and numbers. None depends on the locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/OrderedMap.h"

namespace StringUtil {

using Query = Engine::OrderedMap<std::string, std::string>;

/// The file name in an absolute URL, without its extension. Any other text comes back as it is.
std::string GetIdFromURL(std::string_view url);
/// "1st", "12th"; "-" below 1.
std::string GetRankOrdinal(int rank);
/// The decoded pairs of the query. Nothing, and a logged error, for a text that is no absolute URL.
std::optional<Query> ParseDeepLinkUrl(std::string_view url);
/// "1,234,567".
std::string FormatNumberWithComma(int number);
/// "1,234.50".
std::string FormatNumberWithComma(float number);

}  // namespace StringUtil
