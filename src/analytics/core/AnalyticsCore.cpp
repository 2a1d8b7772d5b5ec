/*
 * Events pass from `Track` through `Build`, which stamps them with an id, a session and the
 * environment, into the queue. `NextBatch` copies the oldest out for sending, and `OnOutcome` then
 * removes them or leaves them for another try. Session changes write events of their own on the
 * way, and opting out stops recording at each entry.
 */
#include "analytics/core/AnalyticsCore.h"

#include <fmt/format.h>

#include "analytics/core/AnalyticsProperties.h"
#include "analytics/core/AnalyticsRandom.h"
#include "analytics/core/Uuid7.h"

namespace Lumbrix::Analytics {

// The parameter `random` may be moved from by the time `backoff` is built, hence `this->random`,
// which is declared earlier and so already set.
AnalyticsCore::AnalyticsCore(AnalyticsEnvironment environment, AnalyticsOptions options,
                             std::shared_ptr<IAnalyticsRandom> random, LogCallback log)
    : options(options),
      random(random ? std::move(random) : std::make_shared<AnalyticsRandom>()),
      queue(options.QueueLimit),
      session(options.SessionGap),
      backoff(options, this->random),
      log(std::move(log)),
      environment(std::move(environment)) {}

void AnalyticsCore::SetOptedOut(bool value) {
    optedOut = value;
    if (optedOut) ForgetRecorded();
}

void AnalyticsCore::Track(std::string_view name, const PropertyMap& properties, UtcTime utcNow) {
    if (optedOut) return;
    if (!AnalyticsProperties::IsValidEventName(name)) {
        Log(fmt::format("[Analytics] ignoring event with an invalid name: '{}'", name));
        return;
    }

    // An event needs a session id, so one is opened here without a "session_start" event.
    if (!session.IsOpen()) OpenSessionSilently(utcNow);
    Enqueue(Build(name, properties, utcNow, session.Id()));
}

void AnalyticsCore::StartSession(UtcTime utcNow, Auth auth) {
    // Opened first, so that "session_start" carries the new session's id.
    OpenSessionSilently(utcNow);
    Track("session_start", {{"auth", auth.value_or("none")}}, utcNow);
}

// Builds its event directly, because the session supplies the end time, which need not be
// `utcNow`. The session closes even when opted out; only the event is left out.
void AnalyticsCore::EndSession(UtcTime utcNow) {
    if (session.IsOpen() && !optedOut) {
        const PropertyMap properties{{"duration_s", session.DurationSeconds(utcNow)}};
        Enqueue(Build("session_end", properties, session.EndTimestamp(utcNow), session.Id()));
    }
    session.Close();
}

bool AnalyticsCore::OnForeground(UtcTime utcNow, Auth auth) {
    if (!session.Resumed(utcNow)) {
        session.ClearBackground();
        return false;
    }
    // The order matters: "session_end" is queued under the old id before the new session replaces
    // it.
    EndSession(utcNow);
    StartSession(utcNow, auth);
    return true;
}

void AnalyticsCore::OnPlayerChanged(UtcTime utcNow, Auth auth) {
    ForgetRecorded();
    // Closed directly, since `EndSession` would queue a "session_end" of the previous player after
    // the queue was cleared.
    session.Close();
    if (!optedOut) StartSession(utcNow, auth);
}

void AnalyticsCore::OpenBattle(const PropertyMap& properties, UtcTime utcNow) {
    if (optedOut) return;
    if (!session.IsOpen()) OpenSessionSilently(utcNow);
    Write(properties, utcNow);
}

void AnalyticsCore::UpdateOpenBattle(const PropertyMap& properties, UtcTime utcNow) {
    // Without a marker this does nothing, so a late update cannot bring back a battle that was
    // cleared.
    if (!optedOut && openBattle) Write(properties, utcNow);
}

EventList AnalyticsCore::NextBatch(UtcTime utcNow) {
    // Runs before the peek, so that expired events take no place in the batch.
    if (const int dropped = queue.DropOlderThan(utcNow, options.MaxEventAge); dropped > 0) {
        Log(fmt::format("[Analytics] dropped {} event(s) older than {} days", dropped,
                        std::chrono::round<std::chrono::days>(options.MaxEventAge).count()));
    }
    return queue.Peek(options.MaxBatchSize);
}

TimeSpan AnalyticsCore::OnOutcome(AnalyticsOutcome outcome, const EventList& batch) {
    // A refused batch leaves the queue just as an accepted one does, so it cannot hold up the
    // events behind it. Waiting for a token keeps both the batch and the failure count. A retry
    // keeps the batch and lengthens the delay.
    switch (outcome) {
        case AnalyticsOutcome::Dropped:
            Log(fmt::format("[Analytics] the API refused a batch of {} outright; dropping it", batch.size()));
            [[fallthrough]];
        case AnalyticsOutcome::Accepted:
            queue.Remove(batch);
            backoff.Reset();
            return TimeSpan::zero();
        case AnalyticsOutcome::WaitForToken: return TimeSpan::zero();
        case AnalyticsOutcome::Retry: break;
    }

    const TimeSpan delay = backoff.Fail();
    Log(fmt::format("[Analytics] send failed ({}); next try in {}s", backoff.Failures(),
                    std::chrono::round<std::chrono::seconds>(delay).count()));
    return delay;
}

AnalyticsEvent AnalyticsCore::Build(std::string_view name, const PropertyMap& properties, UtcTime utcNow,
                                    std::string sessionId) {
    return {
        .EventId = Uuid7::New(utcNow, *random),
        .EventName = std::string(name),
        .TimestampUtc = utcNow,
        .SessionId = std::move(sessionId),
        .GameVersion = environment.GameVersion,
        .Platform = environment.Platform,
        .DeviceOs = environment.DeviceOs,
        .DeviceModel = environment.DeviceModel,
        .Properties = AnalyticsProperties::Sanitize(properties),
    };
}

void AnalyticsCore::Enqueue(AnalyticsEvent e) {
    // The queue makes room by itself, so a change in its running count is what shows that this
    // event pushed another out.
    const int droppedBefore = queue.DroppedForSpace();
    queue.Enqueue(std::move(e));
    if (queue.DroppedForSpace() != droppedBefore) {
        Log(fmt::format("[Analytics] queue full ({}); dropped the oldest event", options.QueueLimit));
    }
}

void AnalyticsCore::OpenSessionSilently(UtcTime utcNow) {
    session.Start(Uuid7::New(utcNow, *random), utcNow);
}

void AnalyticsCore::Write(const PropertyMap& properties, UtcTime utcNow) {
    // With no session open, an existing marker keeps the session id it had, so the battle stays
    // tied to its session. The id is copied out before the marker is replaced.
    std::string sessionId = session.IsOpen() || !openBattle ? session.Id() : openBattle->SessionId;
    openBattle = AnalyticsOpenBattle{std::move(sessionId), utcNow, AnalyticsProperties::Sanitize(properties)};
}

// Leaves the session alone; a caller that wants it closed does so itself.
void AnalyticsCore::ForgetRecorded() {
    queue.Clear();
    openBattle.reset();
    backoff.Reset();
}

void AnalyticsCore::Log(std::string_view message) const {
    // Calling an empty `std::function` would throw.
    if (log) log(message);
}

}  // namespace Lumbrix::Analytics
