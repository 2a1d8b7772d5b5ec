/*
 * Reduces route templates to lists of segments at construction, and later compares a request's
 * address, less its base address, with each of them. Both sides pass through the same stripping
 * and splitting, so queries, fragments, blanks and extra slashes make no difference to a match.
 * What is returned is the route's canonical text, never a segment of the address.
 */
#include "analytics/core/AnalyticsRoutes.h"

#include <fmt/format.h>

#include <algorithm>

#include "analytics/core/AnalyticsText.h"

namespace Lumbrix::Analytics {
namespace {

// Serves both as the wildcard mark in the stored segments and as the text shown in the canonical
// form.
constexpr std::string_view kAnySegment = "{id}";

}  // namespace

std::optional<AnalyticsRoutes::Route> AnalyticsRoutes::Route::Parse(std::string_view routeTemplate) {
    Route route;
    // "/battles/{0}/turns/?x=1" becomes the segments "battles", "{id}" and "turns", one
    // placeholder, and the canonical form "battles/{id}/turns".
    for (const std::string_view segment : Split(StripQuery(routeTemplate))) {
        const bool isPlaceholder = IsPlaceholder(segment);
        if (isPlaceholder) ++route.placeholders;
        route.segments.emplace_back(isPlaceholder ? kAnySegment : segment);
    }
    if (route.segments.empty()) return std::nullopt;

    route.canonical = fmt::to_string(fmt::join(route.segments, "/"));
    return route;
}

bool AnalyticsRoutes::Route::Matches(const Path& path) const {
    // Both lists must have the same length; a wildcard stands for exactly one segment.
    return std::ranges::equal(segments, path, [](std::string_view wanted, std::string_view actual) {
        return wanted == kAnySegment || EqualsIgnoringCase(wanted, actual);
    });
}

AnalyticsRoutes::AnalyticsRoutes(std::span<const std::string_view> templates) {
    for (const std::string_view routeTemplate : templates) {
        auto route = Route::Parse(routeTemplate);
        // "battles/{0}" and "battles/{1}" share one canonical form, so the second is skipped.
        if (route && std::ranges::find(routes, route->Canonical(), &Route::Canonical) == routes.end()) {
            routes.push_back(std::move(*route));
        }
    }
}

std::optional<std::string> AnalyticsRoutes::Match(std::string_view url, std::string_view baseUrl) const {
    if (baseUrl.empty()) return std::nullopt;

    url = StripQuery(url);
    baseUrl = StripQuery(baseUrl);
    if (!StartsWithIgnoringCase(url, baseUrl)) return std::nullopt;

    // The segments are views into the caller's address, valid for this call.
    const Path path = Split(url.substr(baseUrl.size()));
    const Route* best = nullptr;
    for (const Route& route : routes) {
        // The strict comparison lets the earlier route win a tie.
        if (route.Matches(path) && (!best || route.Placeholders() < best->Placeholders())) best = &route;
    }
    return best ? std::optional(best->Canonical()) : std::nullopt;
}

std::string_view AnalyticsRoutes::StripQuery(std::string_view value) {
    return TrimBlanks(value.substr(0, value.find_first_of("?#")));
}

AnalyticsRoutes::Path AnalyticsRoutes::Split(std::string_view path) {
    Path segments;
    for (std::size_t start = 0; start < path.size();) {
        // Without a further slash the end is the text's size, and the next start lies past it,
        // which ends the loop.
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view segment = TrimBlanks(path.substr(start, end - start));
        if (!segment.empty()) segments.push_back(segment);
        start = end + 1;
    }
    return segments;
}

bool AnalyticsRoutes::IsPlaceholder(std::string_view segment) {
    // In "{12}" the first non-digit after the brace is at index 3, the last one. "{}" is too short
    // and "{a}" stops at index 1.
    return segment.size() > 2 && segment.front() == '{' && segment.back() == '}' &&
           segment.find_first_not_of("0123456789", 1) == segment.size() - 1;
}

}  // namespace Lumbrix::Analytics
