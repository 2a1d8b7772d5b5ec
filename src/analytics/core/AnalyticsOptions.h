// The limits and intervals of the analytics library.
#pragma once

#include "analytics/core/UtcTime.h"

namespace Lumbrix::Analytics {

struct AnalyticsOptions {
    int QueueLimit = 1000;
    int MaxBatchSize = 100;
    int FlushAtQueuedCount = 20;
    float FlushIntervalSeconds = 30.0f;
    TimeSpan MaxEventAge = std::chrono::days{7};
    /// Coming back from the background after this long starts a new session.
    TimeSpan SessionGap = std::chrono::minutes{30};
    TimeSpan BackoffFirstDelay = std::chrono::seconds{5};
    TimeSpan BackoffMaxDelay = std::chrono::minutes{10};
    /// A retry delay is stretched or shrunk by up to this fraction.
    double BackoffJitter = 0.2;
    /// The most events written to the queue file.
    int PersistLimit = 1000;
    int RequestTimeoutSeconds = 20;
};

}  // namespace Lumbrix::Analytics
