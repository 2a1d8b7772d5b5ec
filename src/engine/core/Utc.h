/// The calendar clock and ISO 8601.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// The application's calendar clock, which tests replace.
UtcTime UtcNow();

/// "2026-03-01T09:30:00.000Z".
std::string FormatIso8601(UtcTime time);

/// A date, or a date and time with an optional fraction and an optional "Z" or offset (UTC without one).
std::optional<UtcTime> ParseIso8601(std::string_view text);

/// `pattern` is strftime's, with English names.
std::string FormatUtc(UtcTime time, const char* pattern);
std::string FormatLocal(UtcTime time, const char* pattern);

}  // namespace Engine
