// One stretch of play, and the two records by which a later run closes what this one leaves open.
#pragma once

#include <optional>
#include <string>

#include "analytics/core/PropertyValue.h"
#include "analytics/core/UtcTime.h"

namespace Lumbrix::Analytics {

/// A session as the queue file keeps it.
struct AnalyticsSessionState {
    std::string Id;
    UtcTime StartedUtc;
    std::optional<UtcTime> BackgroundedUtc;
};

/// What a "battle_end" event would need, should the game die during the battle.
struct AnalyticsOpenBattle {
    std::string SessionId;
    /// When the marker was last written.
    UtcTime AtUtc;
    PropertyMap Properties;
};

class AnalyticsSession {
public:
    explicit AnalyticsSession(TimeSpan gap) : gap(gap) {}

    /// Empty while no session is open.
    const std::string& Id() const { return state.Id; }
    UtcTime StartedUtc() const { return state.StartedUtc; }
    std::optional<UtcTime> BackgroundedUtc() const { return state.BackgroundedUtc; }
    bool IsOpen() const { return !state.Id.empty(); }

    void Start(std::string id, UtcTime utcNow);
    void Close();

    /// Of repeated calls the first one counts.
    void Backgrounded(UtcTime utcNow);
    void ClearBackground() { state.BackgroundedUtc.reset(); }
    /// Whether coming back now calls for a new session.
    bool Resumed(UtcTime utcNow) const;

    /// A session that is in the background ended when it went there.
    UtcTime EndTimestamp(UtcTime utcNow) const { return state.BackgroundedUtc.value_or(utcNow); }
    std::int64_t DurationSeconds(UtcTime utcNow) const;

    std::optional<AnalyticsSessionState> Snapshot() const;

private:
    TimeSpan gap;
    AnalyticsSessionState state;
};

}  // namespace Lumbrix::Analytics
