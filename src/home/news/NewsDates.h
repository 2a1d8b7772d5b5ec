/// The dates of news items. One with a time zone is moved to the device's; one without is taken as it is written.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace NewsDates {

/// `pattern` is strftime's. Nothing for a text that is no ISO 8601 date.
std::optional<std::string> Format(std::string_view date, const char* pattern);

/// Whether an item last read then is due again: never read, or not since an earlier day.
bool IsDueAgain(std::string_view lastReadDate);

}  // namespace NewsDates
