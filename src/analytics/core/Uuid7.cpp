/*
 * Builds an identifier from random bytes, then overwrites the leading ones with the time and sets
 * the version and variant bits.
 */
#include "analytics/core/Uuid7.h"

#include <algorithm>

#include "analytics/core/AnalyticsRandom.h"

namespace Lumbrix::Analytics {

std::string Uuid7::New(UtcTime utcNow, IAnalyticsRandom& random) {
    Bytes bytes{};
    random.NextBytes(bytes);

    const std::int64_t milliseconds = std::max<std::int64_t>(0, (utcNow - UnixEpoch).count());
    // Highest byte first, which makes text order follow time: a count of 258 ends in the bytes 01
    // 02. The clamp above turns times before 1970 into 0.
    for (std::size_t i = 0; i < 6; ++i) bytes[i] = static_cast<std::uint8_t>(milliseconds >> (40 - 8 * i));
    bytes[6] = (bytes[6] & 0x0F) | 0x70;  // The version.
    bytes[8] = (bytes[8] & 0x3F) | 0x80;  // The variant.
    return Format(bytes);
}

std::string Uuid7::Format(const Bytes& bytes) {
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += HexDigit(bytes[i] >> 4);
        text += HexDigit(bytes[i]);
    }
    return text;
}

}  // namespace Lumbrix::Analytics
