/// What events say about the build and the device: enough to group by, too coarse to tell one player from another.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "analytics/core/AnalyticsEvent.h"

namespace DeviceReport {

Lumbrix::Analytics::AnalyticsEnvironment BuildEnvironment();

/// The engine's name of a platform in the backend's spelling; "editor" for one that the backend does not know.
std::string PlatformName(std::string_view platform);
/// Without build details: "Android OS 14 / API-34 (...)" gives "Android 14".
std::optional<std::string> CoarseOs(std::string_view description);
/// Trimmed, and cut to 64 characters.
std::optional<std::string> Coarse(std::string_view value);

}  // namespace DeviceReport
