/*
 * Tracks the open session, where an empty identifier means that none is open, and measures it up
 * to the moment it went to the background.
 */
#include "analytics/core/AnalyticsSession.h"

namespace Lumbrix::Analytics {

void AnalyticsSession::Start(std::string id, UtcTime utcNow) {
    state = {std::move(id), utcNow, std::nullopt};
}

void AnalyticsSession::Close() {
    state.Id.clear();
    ClearBackground();
}

void AnalyticsSession::Backgrounded(UtcTime utcNow) {
    if (!state.BackgroundedUtc) state.BackgroundedUtc = utcNow;
}

bool AnalyticsSession::Resumed(UtcTime utcNow) const {
    // With a gap of 30 minutes, 29:59 away continues the session and 30:00 does not. The
    // background mark stays until it is cleared separately.
    return !IsOpen() || (state.BackgroundedUtc && utcNow - *state.BackgroundedUtc >= gap);
}

std::int64_t AnalyticsSession::DurationSeconds(UtcTime utcNow) const {
    return WholeSecondsBetween(state.StartedUtc, EndTimestamp(utcNow));
}

std::optional<AnalyticsSessionState> AnalyticsSession::Snapshot() const {
    return IsOpen() ? std::optional(state) : std::nullopt;
}

}  // namespace Lumbrix::Analytics
