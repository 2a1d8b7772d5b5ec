/*
 * Checks names and cleans property maps, so that what comes out can be written as JSON and stays
 * within fixed limits. A bad entry is left out without an error, and the rest of its map survives.
 */
#include "analytics/core/AnalyticsProperties.h"

#include <algorithm>
#include <cmath>

#include "analytics/core/AnalyticsText.h"

namespace Lumbrix::Analytics {

bool AnalyticsProperties::IsValidName(std::string_view name) {
    const auto isLetter = [](char c) { return c >= 'a' && c <= 'z'; };
    const auto mayFollow = [&](char c) { return isLetter(c) || (c >= '0' && c <= '9') || c == '_'; };
    // The length is in bytes, which equals characters here because ASCII alone passes.
    // "battle_end" is valid; "Battle", "_end" and "2nd" are not.
    return !name.empty() && name.size() <= kMaxNameLength && isLetter(name.front()) &&
           std::ranges::all_of(name, mayFollow);
}

bool AnalyticsProperties::IsValidEventName(std::string_view name) {
    return name.size() >= kMinEventNameLength && IsValidName(name);
}

PropertyMap AnalyticsProperties::Sanitize(const PropertyMap& source) {
    PropertyMap result;
    for (const auto& [key, raw] : source) {
        // Counts accepted entries, so rejected ones use up no place.
        if (result.size() == kMaxProperties) break;
        PropertyValue value;
        // The source is walked in key order, so each new key belongs at the end of the result.
        if (IsValidName(key) && TryConvert(raw, value)) result.emplace_hint(result.end(), key, std::move(value));
    }
    return result;
}

bool AnalyticsProperties::TryConvert(const PropertyValue& raw, PropertyValue& value) {
    // On false the output value is left untouched.
    if (std::holds_alternative<std::monostate>(raw.Stored())) return false;
    if (const auto* number = std::get_if<double>(&raw.Stored())) return TryDouble(*number, value);

    const auto* text = std::get_if<std::string>(&raw.Stored());
    value = text ? PropertyValue(Truncate(*text)) : raw;
    return true;
}

bool AnalyticsProperties::TryDouble(double d, PropertyValue& value) {
    if (!std::isfinite(d)) return false;
    value = d;
    return true;
}

std::string AnalyticsProperties::Truncate(std::string_view s) {
    return CutText(s, kMaxTextLength);
}

}  // namespace Lumbrix::Analytics
