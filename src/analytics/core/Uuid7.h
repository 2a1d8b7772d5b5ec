// Version-7 UUIDs (RFC 9562): identifiers made in later milliseconds sort after earlier ones as text.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "analytics/core/UtcTime.h"

namespace Lumbrix::Analytics {

class IAnalyticsRandom;

class Uuid7 {
public:
    using Bytes = std::array<std::uint8_t, 16>;
    static constexpr UtcTime UnixEpoch{};

    static std::string New(UtcTime utcNow, IAnalyticsRandom& random);
    /// Lower-case groups of 8-4-4-4-12 digits.
    static std::string Format(const Bytes& bytes);
    static char HexDigit(int nibble) { return "0123456789abcdef"[nibble & 0x0F]; }
};

}  // namespace Lumbrix::Analytics
