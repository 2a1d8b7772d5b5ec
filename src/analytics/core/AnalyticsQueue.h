// The bounded queue in which events wait, oldest first, until an upload has settled their fate.
#pragma once

#include <deque>
#include <optional>
#include <string_view>

#include "analytics/core/AnalyticsEvent.h"

namespace Lumbrix::Analytics {

class AnalyticsQueue {
public:
    /// A limit below 1 counts as 1.
    explicit AnalyticsQueue(int limit);

    int Count() const { return static_cast<int>(events.size()); }
    int DroppedForSpace() const { return droppedForSpace; }
    int DroppedForAge() const { return droppedForAge; }

    /// A full queue makes room by dropping its oldest event.
    void Enqueue(AnalyticsEvent e);
    void Restore(EventList restored);

    /// Copies of the oldest events.
    EventList Peek(int maxCount) const;
    /// Copies of the newest events.
    EventList Snapshot(int maxCount) const;
    std::optional<UtcTime> LatestTimestampFor(std::string_view sessionId) const;

    /// Returns how many were dropped.
    int DropOlderThan(UtcTime utcNow, TimeSpan maxAge);
    /// Matches by identifier, because the queue may have moved on during the upload. Returns how many were removed.
    int Remove(const EventList& sent);
    void Clear() { events.clear(); }

private:
    std::deque<AnalyticsEvent> events;
    int limit;
    int droppedForSpace = 0;
    int droppedForAge = 0;
};

}  // namespace Lumbrix::Analytics
