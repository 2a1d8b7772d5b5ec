// One recorded event, and the description of the build and device that each event carries.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analytics/core/PropertyValue.h"
#include "analytics/core/UtcTime.h"

namespace Lumbrix::Analytics {

struct AnalyticsEnvironment {
    std::string GameVersion = "0.0.0";
    std::string Platform = "unknown";
    std::optional<std::string> DeviceOs;
    std::optional<std::string> DeviceModel;
};

struct AnalyticsEvent {
    /// Unique and time-ordered; a sent batch leaves the queue by it.
    std::string EventId;
    int SchemaVersion = 1;
    std::string EventName;
    UtcTime TimestampUtc;
    std::optional<std::string> SessionId;
    std::optional<std::string> GameVersion;
    std::optional<std::string> Platform;
    std::optional<std::string> DeviceOs;
    std::optional<std::string> DeviceModel;
    PropertyMap Properties;
};

/// Oldest first.
using EventList = std::vector<AnalyticsEvent>;

}  // namespace Lumbrix::Analytics
