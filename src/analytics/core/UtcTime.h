// The library's notion of time, and its one text form. The library never reads a clock: callers pass the time in.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Lumbrix::Analytics {

using TimeSpan = std::chrono::milliseconds;
using UtcTime = std::chrono::sys_time<TimeSpan>;

/// As in "2026-03-01T09:05:07.042Z".
std::string FormatTimestamp(UtcTime time);

/// Accepts exactly what `FormatTimestamp` writes.
std::optional<UtcTime> ParseTimestamp(std::string_view text);

/// Fractions are dropped, and an end before the start gives 0.
std::int64_t WholeSecondsBetween(UtcTime start, UtcTime end);

}  // namespace Lumbrix::Analytics
