// The heart of the analytics library: sessions, the queue, the open-battle marker and the opt-out switch. It touches
// no clock, file or network; whoever drives it passes the time in and carries its documents out.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "analytics/core/AnalyticsBackoff.h"
#include "analytics/core/AnalyticsEvent.h"
#include "analytics/core/AnalyticsOptions.h"
#include "analytics/core/AnalyticsPolicy.h"
#include "analytics/core/AnalyticsQueue.h"
#include "analytics/core/AnalyticsSession.h"

namespace Lumbrix::Analytics {

class AnalyticsCore {
public:
    using LogCallback = std::function<void(std::string_view)>;
    /// How the player is signed in; absent is reported as "none".
    using Auth = std::optional<std::string_view>;

    /// Without a random source it makes its own; without a callback it logs nothing.
    explicit AnalyticsCore(AnalyticsEnvironment environment = {}, AnalyticsOptions options = {},
                           std::shared_ptr<IAnalyticsRandom> random = nullptr, LogCallback log = nullptr);

    const AnalyticsEnvironment& Environment() const { return environment; }
    const AnalyticsOptions& Options() const { return options; }

    bool OptedOut() const { return optedOut; }
    /// Opting out also forgets everything that was recorded and not yet sent.
    void SetOptedOut(bool value);

    void Track(std::string_view name, const PropertyMap& properties, UtcTime utcNow);

    // Sessions.
    void StartSession(UtcTime utcNow, Auth auth);
    void EndSession(UtcTime utcNow);
    void OnBackground(UtcTime utcNow) { session.Backgrounded(utcNow); }
    /// True when the absence was long enough to start a new session.
    bool OnForeground(UtcTime utcNow, Auth auth);
    /// Drops the previous player's events, which would otherwise be sent under the next player's token.
    void OnPlayerChanged(UtcTime utcNow, Auth auth);

    // The marker that turns a battle cut short by a crash into an abandoned one at the next start.
    bool HasOpenBattle() const { return openBattle.has_value(); }
    void OpenBattle(const PropertyMap& properties, UtcTime utcNow);
    void UpdateOpenBattle(const PropertyMap& properties, UtcTime utcNow);
    void ClearOpenBattle() { openBattle.reset(); }

    // Uploads.
    bool HasPending() const { return queue.Count() > 0 && !optedOut; }
    bool IsFlushDue() const { return queue.Count() >= options.FlushAtQueuedCount; }
    /// Copies of the oldest events; they stay queued until `OnOutcome` settles them.
    EventList NextBatch(UtcTime utcNow);
    /// Returns how long to wait before the next attempt, zero for not at all.
    TimeSpan OnOutcome(AnalyticsOutcome outcome, const EventList& batch);

    // The queue file.
    std::string SaveToJson() const;
    /// Queues the file's events and closes what its run left open. Returns how many events the file held.
    int LoadFromJson(std::string_view json, UtcTime utcNow);

private:
    AnalyticsEvent Build(std::string_view name, const PropertyMap& properties, UtcTime utcNow, std::string sessionId);
    void Enqueue(AnalyticsEvent e);
    void OpenSessionSilently(UtcTime utcNow);
    void Write(const PropertyMap& properties, UtcTime utcNow);
    void ForgetRecorded();
    void CloseRestoredBattle(const AnalyticsOpenBattle& battle, const std::optional<AnalyticsSessionState>& restored,
                             UtcTime utcNow);
    void CloseRestoredSession(const AnalyticsSessionState& restored);
    void Log(std::string_view message) const;

    AnalyticsOptions options;
    std::shared_ptr<IAnalyticsRandom> random;
    AnalyticsQueue queue;
    AnalyticsSession session;
    AnalyticsBackoff backoff;
    LogCallback log;
    bool optedOut = false;
    std::optional<AnalyticsOpenBattle> openBattle;
    AnalyticsEnvironment environment;
};

}  // namespace Lumbrix::Analytics
