// The rules that every event name and property passes before it is queued.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "analytics/core/PropertyValue.h"

namespace Lumbrix::Analytics {

class AnalyticsProperties {
public:
    static constexpr std::size_t kMaxNameLength = 64;
    static constexpr std::size_t kMinEventNameLength = 2;
    static constexpr std::size_t kMaxProperties = 32;
    static constexpr std::size_t kMaxTextLength = 256;  // In code points.

    /// A lower-case ASCII letter, then letters, digits and underscores.
    static bool IsValidName(std::string_view name);
    static bool IsValidEventName(std::string_view name);

    /// The first `kMaxProperties` entries, in key order, whose key is valid and whose value can be written.
    static PropertyMap Sanitize(const PropertyMap& source);

private:
    static bool TryConvert(const PropertyValue& raw, PropertyValue& value);
    static bool TryDouble(double d, PropertyValue& value);
    static std::string Truncate(std::string_view s);
};

}  // namespace Lumbrix::Analytics
