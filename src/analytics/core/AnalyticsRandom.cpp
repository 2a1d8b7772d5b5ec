#include "analytics/core/AnalyticsRandom.h"

namespace Lumbrix::Analytics {

AnalyticsRandom::AnalyticsRandom() {
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device()};
    generator.seed(seed);
}

double AnalyticsRandom::NextDouble() {
    // The top 53 bits fill a double exactly, so rounding can never reach 1.
    return static_cast<double>(generator() >> 11) * 0x1.0p-53;
}

void AnalyticsRandom::NextBytes(std::span<std::uint8_t> buffer) {
    for (std::uint8_t& byte : buffer) byte = static_cast<std::uint8_t>(generator());
}

}  // namespace Lumbrix::Analytics
