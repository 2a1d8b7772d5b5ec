// What the answer to an upload means for its batch.
#pragma once

#include <cstdint>

namespace Lumbrix::Analytics {

enum class AnalyticsOutcome { Accepted = 0, Dropped = 1, Retry = 2, WaitForToken = 3 };

class AnalyticsPolicy {
public:
    /// `status` is the HTTP status, or 0 when there was no answer at all.
    static constexpr AnalyticsOutcome Classify(std::int64_t status) {
        if (status >= 200 && status <= 299) return AnalyticsOutcome::Accepted;
        if (status == 401) return AnalyticsOutcome::WaitForToken;
        // Sending the same batch again cannot cure a client error, except "too many requests".
        if (status >= 400 && status <= 499 && status != 429) return AnalyticsOutcome::Dropped;
        return AnalyticsOutcome::Retry;
    }
};

}  // namespace Lumbrix::Analytics
