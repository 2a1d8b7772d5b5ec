/*
 * Turns a count of failures in a row into a wait, which `Fail` keeps and `Delay` computes.
 */
#include "analytics/core/AnalyticsBackoff.h"

#include <algorithm>
#include <cmath>

#include "analytics/core/AnalyticsRandom.h"

namespace Lumbrix::Analytics {

AnalyticsBackoff::AnalyticsBackoff(AnalyticsOptions options, std::shared_ptr<IAnalyticsRandom> random)
    : options(options), random(random ? std::move(random) : std::make_shared<AnalyticsRandom>()) {}

TimeSpan AnalyticsBackoff::Fail() {
    failureCount = std::min(failureCount + 1, kMaxFailures);
    return Delay(failureCount);
}

TimeSpan AnalyticsBackoff::Delay(int failures) {
    if (failures <= 0) return TimeSpan::zero();

    // The first failure waits the first delay itself, and the third 2^2 = 4 times as long.
    const double doubled = std::ldexp(static_cast<double>(options.BackoffFirstDelay.count()), failures - 1);
    const double base = std::min(doubled, static_cast<double>(options.BackoffMaxDelay.count()));
    // With a jitter of 0.2, a draw of 0.75 gives 1 + 0.2 * 0.5 = 1.1. It comes after the cap, so
    // capped delays vary too.
    const double jitter = 1.0 + options.BackoffJitter * (2.0 * random->NextDouble() - 1.0);
    return TimeSpan{static_cast<TimeSpan::rep>(base * jitter)};
}

}  // namespace Lumbrix::Analytics
