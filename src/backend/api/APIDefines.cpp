#include "backend/api/APIDefines.h"

#include <stdexcept>

#include "engine/core/Text.h"

// The backend's route list, in its order: analytics matches a failed address against it from the first entry on.
static_assert(APIDefines::AllRoutes.size() == 42);
static_assert(APIDefines::AllRoutes[0] == APIDefines::AUTH_ORBISVALE_API);
static_assert(APIDefines::AllRoutes[13] == APIDefines::MAPS_LEADERBOARD_API);
static_assert(APIDefines::AllRoutes[36] == APIDefines::SHOP_TAB_PACKAGES_API);
static_assert(APIDefines::AllRoutes[41] == APIDefines::ANALYTICS_EVENTS_API);
static_assert(APIDefines::AllRoutes[28] == APIDefines::AllRoutes[29] &&
              APIDefines::AllRoutes[29] == APIDefines::AllRoutes[30]);  // Told apart by their method.

std::string APIDefines::Format(std::string_view route, std::int64_t id) {
    return Format(route, std::to_string(id));
}

std::string APIDefines::Format(std::string_view route, std::string_view key) {
    if (!IsUsableKey(key)) throw std::invalid_argument("\"" + std::string(key) + "\" cannot be part of a route");
    return Engine::Text::Replace(route, "{0}", Engine::Text::PercentEncode(key));
}
