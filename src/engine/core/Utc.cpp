/*
 * Converts between UTC times in milliseconds and text. Parsing runs a `Scanner` from left to
 * right: the steps consume characters and record failure in `ok`, which is judged once at the end
 * along with any leftover text. Formatting rounds down to whole seconds for strftime and adds
 * milliseconds separately.
 */
#include "engine/core/Utc.h"

#include <array>
#include <ctime>

#include <fmt/core.h>

#include "engine/core/RunState.h"

namespace Engine {

using namespace std::chrono;

namespace {

/// Reads a text from the left. After any mismatch `ok` stays false.
struct Scanner {
    std::string_view rest;
    bool ok = true;

    // Takes one character if it is among `anyOf`. A miss is no error here, which suits optional
    // parts; `Expect` makes it one.
    bool Skip(std::string_view anyOf) {
        if (rest.empty() || anyOf.find(rest.front()) == std::string_view::npos) return false;
        rest.remove_prefix(1);
        return true;
    }
    void Expect(std::string_view anyOf) { ok &= Skip(anyOf); }
    bool AtDigit() const { return !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; }

    // Needs exactly `digits` digits: `Number(2, 59)` on "7:" returns 7 but clears `ok`, as does
    // "75" for being too high.
    int Number(int digits, int highest) {
        int value = 0;
        for (; digits > 0 && AtDigit(); --digits, rest.remove_prefix(1)) value = value * 10 + (rest.front() - '0');
        ok &= digits == 0 && value <= highest;
        return value;
    }
};

milliseconds ScanTimeOfDay(Scanner& in) {
    milliseconds time = hours(in.Number(2, 23));
    in.Expect(":");
    time += minutes(in.Number(2, 59));
    if (in.Skip(":")) time += seconds(in.Number(2, 59));
    if (in.Skip(".,")) {
        in.ok &= in.AtDigit();
        // ".25" adds 2 * 100 + 5 * 10 = 250 ms. From the fourth digit on the weight is 0, so finer
        // digits are read but add nothing.
        for (int weight = 100; in.AtDigit(); weight /= 10) time += milliseconds(in.Number(1, 9) * weight);
    }
    return time;
}

minutes ScanOffset(Scanner& in) {
    // Must be read before `Skip` consumes the sign.
    const int sign = in.rest.starts_with('-') ? -1 : 1;
    if (in.Skip("Zz") || !in.Skip("+-")) return {};
    minutes offset = hours(in.Number(2, 23));
    // Accepts "+05:30", "+0530" and "+05"; the first two give 330 minutes.
    if (in.Skip(":") || in.AtDigit()) offset += minutes(in.Number(2, 59));
    return sign * offset;
}

std::string Format(UtcTime time, const char* pattern, std::tm* (*split)(const std::time_t*, std::tm*)) {
    // Rounds down rather than towards zero, so times before 1970 fall in the right second.
    const std::time_t whole = floor<seconds>(time).time_since_epoch().count();
    std::tm parts{};
    split(&whole, &parts);
    std::array<char, 128> text{};
    // strftime returns 0 when the result does not fit in the buffer, which gives an empty string.
    return {text.data(), std::strftime(text.data(), text.size(), pattern, &parts)};
}

}  // namespace

UtcTime UtcNow() {
    const RunState* run = RunState::current;
    // A run may supply its own clock; otherwise the system's is cut to milliseconds.
    return run && run->utcClock ? run->utcClock() : floor<milliseconds>(system_clock::now());
}

std::string FormatIso8601(UtcTime time) {
    return fmt::format("{}.{:03}Z", FormatUtc(time, "%04Y-%m-%dT%H:%M:%S"), (time - floor<seconds>(time)).count());
}

std::optional<UtcTime> ParseIso8601(std::string_view text) {
    Scanner in{text};
    const year yearPart(in.Number(4, 9999));
    in.Expect("-");
    const month monthPart(in.Number(2, 12));
    in.Expect("-");
    const year_month_day date(yearPart, monthPart, day(in.Number(2, 31)));
    // Catches what the digit limits let through, such as month 0 or 30 February, before the date
    // is converted.
    if (!date.ok()) return std::nullopt;

    UtcTime time = sys_days(date);
    if (in.Skip("Tt ")) {
        time += ScanTimeOfDay(in);
        // Local time minus its offset is UTC: 09:30+02:00 becomes 07:30.
        time -= ScanOffset(in);
    }
    return in.ok && in.rest.empty() ? std::optional(time) : std::nullopt;
}

std::string FormatUtc(UtcTime time, const char* pattern) {
    return Format(time, pattern, gmtime_r);
}

std::string FormatLocal(UtcTime time, const char* pattern) {
    return Format(time, pattern, localtime_r);
}

}  // namespace Engine
