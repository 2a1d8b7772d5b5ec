/*
 * Keeps events in arrival order under a fixed limit, copies them out for upload or saving, and
 * removes them by identifier or by age. Copying out removes nothing: a batch stays queued until it
 * is passed to the removal.
 */
#include "analytics/core/AnalyticsQueue.h"

#include <algorithm>
#include <unordered_set>

namespace Lumbrix::Analytics {

// With a limit of 0 the loop that makes room would pop from an empty queue.
AnalyticsQueue::AnalyticsQueue(int limit) : limit(std::max(1, limit)) {}

void AnalyticsQueue::Enqueue(AnalyticsEvent e) {
    while (Count() >= limit) {
        events.pop_front();
        ++droppedForSpace;
    }
    events.push_back(std::move(e));
}

void AnalyticsQueue::Restore(EventList restored) {
    // The limit holds here too: 1200 events restored into an empty queue of 1000 lose the first
    // 200, which count as dropped for space.
    for (AnalyticsEvent& e : restored) Enqueue(std::move(e));
}

EventList AnalyticsQueue::Peek(int maxCount) const {
    return {events.begin(), events.begin() + std::clamp(maxCount, 0, Count())};
}

EventList AnalyticsQueue::Snapshot(int maxCount) const {
    return {events.end() - std::clamp(maxCount, 0, Count()), events.end()};
}

std::optional<UtcTime> AnalyticsQueue::LatestTimestampFor(std::string_view sessionId) const {
    if (sessionId.empty()) return std::nullopt;

    std::optional<UtcTime> latest;
    for (const AnalyticsEvent& e : events) {
        if (e.SessionId == sessionId && (!latest || e.TimestampUtc > *latest)) latest = e.TimestampUtc;
    }
    return latest;
}

int AnalyticsQueue::DropOlderThan(UtcTime utcNow, TimeSpan maxAge) {
    // Keeps the subtraction below from passing the earliest time that can be represented.
    if (utcNow < UtcTime::min() + maxAge) return 0;

    const UtcTime cutoff = utcNow - maxAge;
    // An event exactly as old as the limit stays. The whole queue is searched, as arrival order
    // need not be time order.
    const int dropped =
        static_cast<int>(std::erase_if(events, [cutoff](const AnalyticsEvent& e) { return e.TimestampUtc < cutoff; }));
    droppedForAge += dropped;
    return dropped;
}

int AnalyticsQueue::Remove(const EventList& sent) {
    // These views point into the batch, which outlives them.
    std::unordered_set<std::string_view> ids;
    for (const AnalyticsEvent& e : sent) {
        if (!e.EventId.empty()) ids.insert(e.EventId);
    }
    return static_cast<int>(std::erase_if(events, [&ids](const AnalyticsEvent& e) { return ids.contains(e.EventId); }));
}

}  // namespace Lumbrix::Analytics
