/*
 * Turns a time into its fixed-width text and back. Parsing first compares the whole text with one
 * shape, and only then reads the fields at fixed offsets and checks their ranges.
 */
#include "analytics/core/UtcTime.h"

#include <fmt/format.h>

#include <algorithm>

namespace Lumbrix::Analytics {

using namespace std::chrono;

std::string FormatTimestamp(UtcTime time) {
    // Floor rather than truncation keeps the clock part non-negative before 1970: one millisecond
    // before the epoch gives 1969-12-31 and 23:59:59.999.
    const sys_days midnight = floor<days>(time);
    const year_month_day date{midnight};
    const hh_mm_ss clock{time - midnight};
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count(), clock.subseconds().count());
}

std::optional<UtcTime> ParseTimestamp(std::string_view text) {
    constexpr std::string_view kShape = "####-##-##T##:##:##.###Z";
    const auto fits = [](char actual, char wanted) {
        return wanted == '#' ? actual >= '0' && actual <= '9' : actual == wanted;
    };
    // A text of another length fails here too, so every offset read below lies inside it.
    if (!std::ranges::equal(text, kShape, fits)) return std::nullopt;

    const auto number = [text](std::size_t start, std::size_t length) {
        int value = 0;
        for (const char digit : text.substr(start, length)) value = value * 10 + (digit - '0');
        return value;
    };
    const year_month_day date = year{number(0, 4)} / number(5, 2) / number(8, 2);
    const hours hour{number(11, 2)};
    const minutes minute{number(14, 2)};
    const seconds second{number(17, 2)};
    // The shape still lets 2026-02-30 or 24:00 through; unchecked, an hour of 24 would carry into
    // the next day.
    if (!date.ok() || date.year() == 0y || hour >= 24h || minute >= 60min || second >= 60s) return std::nullopt;
    return sys_days{date} + hour + minute + second + milliseconds{number(20, 3)};
}

std::int64_t WholeSecondsBetween(UtcTime start, UtcTime end) {
    return end > start ? duration_cast<seconds>(end - start).count() : 0;
}

}  // namespace Lumbrix::Analytics
