/*
 * Turns the queue, the running session and any open battle into the queue file's text, and on the
 * next load puts the events back and ends whatever was left open. The closing "battle_end" and
 * "session_end" events go through the same queue as the restored ones, so the steps of a load
 * depend on their order.
 */
#include <fmt/format.h>

#include <algorithm>

#include "analytics/core/AnalyticsCore.h"
#include "analytics/core/AnalyticsJson.h"

namespace Lumbrix::Analytics {

std::string AnalyticsCore::SaveToJson() const {
    if (optedOut) return AnalyticsJson::QueueFile({}, std::nullopt, std::nullopt);
    return AnalyticsJson::QueueFile(queue.Snapshot(options.PersistLimit), session.Snapshot(), openBattle);
}

int AnalyticsCore::LoadFromJson(std::string_view json, UtcTime utcNow) {
    if (optedOut) return 0;

    AnalyticsQueueFile file = AnalyticsJson::ReadQueueFile(json);
    const int found = static_cast<int>(file.Events.size());
    queue.Restore(std::move(file.Events));
    // The battle goes first: its end is often the last that is known of the session.
    if (file.Battle) CloseRestoredBattle(*file.Battle, file.Session, utcNow);
    // Needs the restored events and the battle's end in the queue already, since it may take the
    // session's end from the latest of them.
    if (file.Session) CloseRestoredSession(*file.Session);
    // Comes last, so that events too old to keep can still date the session's end.
    queue.DropOlderThan(utcNow, options.MaxEventAge);
    return found;
}

void AnalyticsCore::CloseRestoredBattle(const AnalyticsOpenBattle& battle,
                                        const std::optional<AnalyticsSessionState>& restored, UtcTime utcNow) {
    // The battle ends inside its session, and not in the future, whatever happened to the clock.
    UtcTime at = battle.AtUtc;
    if (restored && restored->Id == battle.SessionId) {
        at = std::max(at, restored->StartedUtc);
        if (restored->BackgroundedUtc) at = std::min(at, *restored->BackgroundedUtc);
    }
    at = std::min(at, utcNow);

    PropertyMap properties = battle.Properties;
    properties["result"] = "abandoned";
    Enqueue(Build("battle_end", properties, at, battle.SessionId));
    Log("[Analytics] closed a battle the app never finished as abandoned");
}

void AnalyticsCore::CloseRestoredSession(const AnalyticsSessionState& restored) {
    const auto lastSeen = restored.BackgroundedUtc ? restored.BackgroundedUtc : queue.LatestTimestampFor(restored.Id);
    // A session started at 12:00:00, never backgrounded, with its latest event at 12:05:30 lasts
    // 330 s; one without events lasts 0 s.
    const UtcTime end = std::max(lastSeen.value_or(restored.StartedUtc), restored.StartedUtc);
    const std::int64_t duration = WholeSecondsBetween(restored.StartedUtc, end);

    Enqueue(Build("session_end", {{"duration_s", duration}}, end, restored.Id));
    Log(fmt::format("[Analytics] closed the previous session ({}s) that the app never finished", duration));
}

}  // namespace Lumbrix::Analytics
