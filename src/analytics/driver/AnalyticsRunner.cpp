/*
 * Drives the core from the engine's events and a loop that wakes about once a second. The loop
 * writes the marker of an open battle and uploads when the interval has passed or the core asks
 * for it; FlushNow and going to the background start uploads of their own. All of them meet in
 * SendOneBatch, where the sending flag keeps a second request from starting during the first.
 * Every write of the queue goes through Persist.
 */
#include "analytics/driver/AnalyticsRunner.h"

#include "analytics/core/AnalyticsCore.h"
#include "analytics/core/AnalyticsJson.h"
#include "analytics/driver/Analytics.h"
#include "analytics/driver/AnalyticsStorage.h"
#include "analytics/driver/Quietly.h"
#include "backend/api/JsonRequest.h"
#include "engine/core/Utc.h"
#include "engine/scene/Registration.h"

ENGINE_COMPONENT(AnalyticsRunner);

using Engine::Time::RealNow;
using Lumbrix::Analytics::AnalyticsJson;
using Lumbrix::Analytics::AnalyticsOutcome;
using Lumbrix::Analytics::AnalyticsPolicy;

void AnalyticsRunner::OnCreated() {
    lastFlushRealtime = RealNow();
}

void AnalyticsRunner::OnStart() {
    StartRoutine(FlushLoop());
}

void AnalyticsRunner::OnPause(bool paused) {
    paused ? EnterBackground() : LeaveBackground();
}

void AnalyticsRunner::OnFocus(bool focused) {
    focused ? LeaveBackground() : EnterBackground();
}

void AnalyticsRunner::OnQuit() {
    AnalyticsCore* core = Analytics::Core();
    if (!core) return;
    // A failure to end the session must not prevent the final write below.
    Quietly([core] { core->EndSession(Engine::UtcNow()); });
    Persist(*core);
}

void AnalyticsRunner::FlushNow() {
    AnalyticsCore* core = Analytics::Core();
    if (core && MaySendNow(*core)) StartRoutine(SendOneBatch(core));
}

void AnalyticsRunner::PersistNow() {
    const AnalyticsCore* core = Analytics::Core();
    if (!core) return;
    // Stamped before writing, so a failed write also waits a full interval before the loop tries
    // again.
    lastBattlePersistRealtime = RealNow();
    Persist(*core);
}

Engine::Task<> AnalyticsRunner::FlushLoop() {
    while (true) {
        co_await Engine::Wait::RealSeconds(1.0f);
        AnalyticsCore* core = Analytics::Core();
        if (!core || core->OptedOut()) continue;

        const double now = RealNow();
        // Comes before the checks below, so the marker is still written during an upload or a
        // back-off. A battle saved at second 100 is saved again at the first tick from 160 on.
        if (core->HasOpenBattle() && now - lastBattlePersistRealtime >= BattleMarkerIntervalSeconds) PersistNow();
        if (sending || backgrounded || now < nextAttemptRealtime) continue;

        if (now - lastFlushRealtime >= core->Options().FlushIntervalSeconds || core->IsFlushDue()) {
            // Stamped before the attempt: one that ends early for want of a token also restarts
            // the interval.
            lastFlushRealtime = now;
            if (core->HasPending()) co_await SendOneBatch(core);
        }
    }
}

Engine::Task<> AnalyticsRunner::SendOneBatch(AnalyticsCore* core) {
    const auto batch = core->NextBatch(Engine::UtcNow());
    if (batch.empty()) co_return;

    const std::string token = Analytics::ReadTokenPassively().value_or("");
    // An empty optional equals no string, so with nothing refused, only an empty token stops here.
    // A different token passes and erases the mark.
    if (token.empty() || token == refusedToken) co_return;
    refusedToken.reset();

    std::string body;
    if (!Quietly([&] { body = AnalyticsJson::Batch(batch); })) {
        core->OnOutcome(AnalyticsOutcome::Dropped, batch);  // It would block the queue for a week.
        co_return;
    }

    Engine::HttpRequest request = JsonRequest("POST", Analytics::Endpoint(), std::move(body));
    SetBearer(request, token);
    request.timeoutSeconds = core->Options().RequestTimeoutSeconds;

    // Set before the coroutine suspends, because the loop and MaySendNow consult it while the
    // reply is awaited.
    sending = true;
    const Engine::HttpResponse response = co_await Engine::Http::Send(std::move(request));
    sending = false;

    const AnalyticsOutcome outcome = AnalyticsPolicy::Classify(response.status);
    if (outcome == AnalyticsOutcome::WaitForToken) refusedToken = token;
    // Converted to seconds to match RealNow: 1500 ms at second 200 holds the loop until 201.5.
    const std::chrono::duration<double> delay = core->OnOutcome(outcome, batch);
    if (delay.count() > 0) nextAttemptRealtime = RealNow() + delay.count();
}

Engine::Task<> AnalyticsRunner::FlushOnBackground(AnalyticsCore* core) {
    co_await SendOneBatch(core);
    // Records what the upload changed, so that the file does not keep the state from before it.
    Persist(*core);
}

bool AnalyticsRunner::MaySendNow(const AnalyticsCore& core) const {
    return IsAtWork() && !sending && core.HasPending();
}

void AnalyticsRunner::EnterBackground() {
    AnalyticsCore* core = Analytics::Core();
    // Pause and loss of focus can both report the same departure; the flag lets the first one
    // through.
    if (!core || backgrounded) return;
    backgrounded = true;

    // Written before the upload as well as after: the system may end a background application at any moment.
    core->OnBackground(Engine::UtcNow());
    Persist(*core);
    if (MaySendNow(*core)) StartRoutine(FlushOnBackground(core));
}

void AnalyticsRunner::LeaveBackground() {
    AnalyticsCore* core = Analytics::Core();
    if (!core || !backgrounded) return;
    backgrounded = false;

    Quietly([core] { core->OnForeground(Engine::UtcNow(), Analytics::CurrentAuth()); });
    Persist(*core);
}

void AnalyticsRunner::Persist(const AnalyticsCore& core) {
    if (core.OptedOut()) {
        AnalyticsStorage::Clear();
    } else {
        // If building the JSON throws, nothing is written and the previous file stays.
        Quietly([&core] { AnalyticsStorage::Write(core.SaveToJson()); });
    }
}
