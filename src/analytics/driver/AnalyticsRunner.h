/// Gives the analytics library its clock, network and disk: uploads batches when they are due, writes the queue file,
/// and turns background, foreground and quit into session changes. It lives on a persistent node.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace Lumbrix::Analytics {
class AnalyticsCore;
}

class AnalyticsRunner : public Engine::Component {
public:
    /// The queue file is written at least this often during a battle.
    static constexpr float BattleMarkerIntervalSeconds = 60.0f;

    /// Sends one batch now, unless one is on its way. A back-off does not hold it back.
    void FlushNow();
    void PersistNow();

    void OnCreated() override;
    void OnStart() override;
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;
    void OnQuit() override;

private:
    using AnalyticsCore = Lumbrix::Analytics::AnalyticsCore;

    // The core outlives every task, so coroutines may hold a pointer to it.
    Engine::Task<> FlushLoop();
    Engine::Task<> SendOneBatch(AnalyticsCore* core);
    Engine::Task<> FlushOnBackground(AnalyticsCore* core);
    bool MaySendNow(const AnalyticsCore& core) const;
    void EnterBackground();
    void LeaveBackground();
    static void Persist(const AnalyticsCore& core);

    double lastFlushRealtime = 0;
    double lastBattlePersistRealtime = 0;
    /// The loop uploads nothing before this.
    double nextAttemptRealtime = 0;
    bool sending = false;
    bool backgrounded = false;
    /// The token that the backend answered with 401; nothing is sent until the game holds another.
    std::optional<std::string> refusedToken;
};
