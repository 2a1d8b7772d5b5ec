// The few text operations that the library needs; it cannot borrow the engine's.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Lumbrix::Analytics {

/// The first `maxCodePoints` characters, always valid UTF-8: each stray byte becomes U+FFFD. One broken name would
/// otherwise make the JSON writer refuse the whole batch around it.
std::string CutText(std::string_view text, std::size_t maxCodePoints);

std::string_view TrimBlanks(std::string_view text);

/// Folds ASCII letters only.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix);

}  // namespace Lumbrix::Analytics
