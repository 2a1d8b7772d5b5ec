// The server's notion of time: whole milliseconds since 1970, UTC, as they are stored.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace Server {

using Millis = std::int64_t;

constexpr Millis ToMillis(std::chrono::milliseconds span) {
    return span.count();
}

/// As in "2026-03-01T09:05:07.042Z".
std::string IsoText(Millis time);

}  // namespace Server
