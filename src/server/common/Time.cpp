/*
 * Formats whole seconds as UTC, then appends the remaining milliseconds as three digits.
 */
#include "server/common/Time.h"

#include <fmt/chrono.h>

namespace Server {

std::string IsoText(Millis time) {
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:03}Z", fmt::gmtime(static_cast<std::time_t>(time / 1000)), time % 1000);
}

}  // namespace Server
