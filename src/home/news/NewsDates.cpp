/*
 * Formats news dates and decides by calendar day, not by elapsed hours, whether a read item is due
 * again.
 */
#include "home/news/NewsDates.h"

#include "engine/core/Utc.h"

namespace NewsDates {
namespace {

/// Days written so sort as texts do.
constexpr const char* kSortableDay = "%04Y-%m-%d";
constexpr std::size_t kDayLength = std::string_view("2026-01-31").size();

}  // namespace

std::optional<std::string> Format(std::string_view date, const char* pattern) {
    const auto time = Engine::ParseIso8601(date);
    if (!time) return std::nullopt;
    // The search starts after the ten characters of the day, whose own hyphens would pass for a
    // zone's minus: "2026-01-31" has no zone, "2026-01-31T10:00:00-05:00" has one.
    const bool hasZone = date.find_first_of("Zz+-", kDayLength) != std::string_view::npos;
    return hasZone ? Engine::FormatLocal(*time, pattern) : Engine::FormatUtc(*time, pattern);
}

bool IsDueAgain(std::string_view lastReadDate) {
    const auto day = Format(lastReadDate, kSortableDay);
    return !day || *day < Engine::FormatLocal(Engine::UtcNow(), kSortableDay);
}

}  // namespace NewsDates
