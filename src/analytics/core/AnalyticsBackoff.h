// Spaces out retries: the delay doubles with each failure in a row, and jitter keeps devices from retrying in step.
#pragma once

#include <memory>

#include "analytics/core/AnalyticsOptions.h"

namespace Lumbrix::Analytics {

class IAnalyticsRandom;

class AnalyticsBackoff {
public:
    static constexpr int kMaxFailures = 30;

    /// Without a random source it makes its own.
    explicit AnalyticsBackoff(AnalyticsOptions options = {}, std::shared_ptr<IAnalyticsRandom> random = nullptr);

    int Failures() const { return failureCount; }
    void Reset() { failureCount = 0; }
    /// Counts one more failure and returns how long to wait.
    TimeSpan Fail();
    TimeSpan Delay(int failures);

private:
    AnalyticsOptions options;
    std::shared_ptr<IAnalyticsRandom> random;
    int failureCount = 0;
};

}  // namespace Lumbrix::Analytics
