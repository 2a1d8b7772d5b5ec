/*
 * Passes the game's analytics calls on to one shared state, which holds the core, the runner and
 * the route table. Bootstrap fills that state once; until then, or after it failed, there is no
 * core and tracking does nothing. Tracking and battle calls reach the core through WithCore, while
 * the runner does the uploading and the writing of the queue file. The player's choice is kept
 * twice: in the preferences for later runs, and as a flag in the core for this one.
 */
#include "analytics/driver/Analytics.h"

#include "analytics/core/AnalyticsCore.h"
#include "analytics/core/AnalyticsRandom.h"
#include "analytics/core/AnalyticsRoutes.h"
#include "analytics/driver/AnalyticsRunner.h"
#include "analytics/driver/AnalyticsStorage.h"
#include "analytics/driver/DeviceReport.h"
#include "analytics/driver/Quietly.h"
#include "backend/account/AccountService.h"
#include "backend/api/APIDefines.h"
#include "backend/api/APIService.h"
#include "backend/api/ServiceAddresses.h"
#include "engine/core/Shared.h"
#include "engine/core/Utc.h"
#include "engine/platform/Preferences.h"
#include "framework/services/GamePrefs.h"
#include "framework/services/ServiceLocator.h"

using Engine::UtcNow;
using Lumbrix::Analytics::AnalyticsCore;
using Lumbrix::Analytics::AnalyticsOptions;
using Lumbrix::Analytics::AnalyticsRandom;
using Lumbrix::Analytics::AnalyticsRoutes;

namespace {

/// Used past `GamePrefs`' key index on purpose, so that clearing the game data keeps the player's choice.
std::string OptOutKey() {
    return GamePrefs::Key("Analytics.OptOut");
}

AnalyticsOptions BuildOptions() {
    return {};
}

// Runs while AnalyticsState is being constructed. An exception let out of here would keep the
// state from existing, so a failure costs only the routes and is logged instead.
AnalyticsRoutes BuildRoutes() {
    try {
        AnalyticsRoutes routes(APIDefines::AllRoutes);
        if (routes.Count() == 0) {
            Engine::Log::Warning(
                "[Analytics] the route table is empty; client_error will not report which request failed");
        }
        return routes;
    } catch (const std::exception& error) {
        Engine::Log::Warning("[Analytics] could not build the route table: {}", error.what());
        return {};
    }
}

struct AnalyticsState {
    std::unique_ptr<AnalyticsCore> core;
    Engine::Ref<AnalyticsRunner> runner;
    // Makes the start a single attempt: once set, later calls of Bootstrap return at once.
    bool bootstrapFailed = false;
    const AnalyticsRoutes routes = BuildRoutes();
};

AnalyticsState& State() {
    return Engine::Shared<AnalyticsState>();
}

// Skips the action when there is no core, and swallows what it throws. Two calls in a row are
// therefore independent: a failure in the first does not stop the second.
template <class Action>
void WithCore(Action action) {
    Quietly([&] {
        if (AnalyticsCore* core = Analytics::Core()) action(*core);
    });
}

}  // namespace

void Analytics::Bootstrap() {
    AnalyticsState& state = State();
    if (state.core || state.bootstrapFailed) return;

    state.bootstrapFailed = !Quietly([&state] {
        state.core = std::make_unique<AnalyticsCore>(DeviceReport::BuildEnvironment(), BuildOptions(),
                                                     std::make_shared<AnalyticsRandom>(), [](std::string_view) {});
        // The choice is read before the file, so that the queue of a player who opted out is
        // deleted and never restored. The session starts in either case, after any restoring.
        state.core->SetOptedOut(ReadOptOut());
        if (state.core->OptedOut()) {
            AnalyticsStorage::Clear();
        } else {
            state.core->LoadFromJson(AnalyticsStorage::ReadOrSetAside(), UtcNow());
        }
        state.core->StartSession(UtcNow(), CurrentAuth());

        const auto node = Engine::Node::Create("AnalyticsRunner");
        state.runner = node->AddComponent<AnalyticsRunner>();
        node->MakePersistent();
    });
    // A failure at any step, even while creating the runner, takes the core away again. Otherwise
    // events would be queued with nothing to send or save them.
    if (state.bootstrapFailed) state.core.reset();
}

AnalyticsCore* Analytics::Core() {
    const auto* state = Engine::FindShared<AnalyticsState>();
    return state ? state->core.get() : nullptr;
}

bool Analytics::Enabled() {
    return !ReadOptOut();
}

void Analytics::SetEnabled(bool value) {
    Quietly([value] {
        Engine::Preferences::SetInt(OptOutKey(), value ? 0 : 1);
        Engine::Preferences::Save();
    });
    // Apart from the saving above, so the choice holds for this run even if the preferences cannot
    // be written. Once the core is opted out, the runner's Persist deletes the file instead of
    // writing it.
    WithCore([value](AnalyticsCore& core) { core.SetOptedOut(!value); });
    if (!value) AnalyticsStorage::Clear();
}

void Analytics::Track(std::string_view eventName, const PropertyMap& properties) {
    WithCore([&](AnalyticsCore& core) { core.Track(eventName, properties, UtcNow()); });
}

void Analytics::TrackScreen(std::string_view screen) {
    Track("screen_view", {{"screen", screen}});
}

void Analytics::TrackError(std::optional<std::string_view> code, std::optional<std::string_view> context,
                           std::optional<std::string_view> request, std::int64_t status) {
    // A missing code or context becomes the empty value. Request and status are left out
    // altogether when they say nothing: with an empty request and status 0, the map holds just
    // these two keys.
    PropertyMap properties{{"code", code}, {"context", context}};
    if (request && !request->empty()) properties["request"] = request;
    if (status > 0) properties["status"] = status;
    Track("client_error", properties);
}

void Analytics::TrackBattleStart(const PropertyValue& stageId, std::string_view mode, const PropertyValue& difficulty) {
    Track("battle_start", {{"stage_id", stageId}, {"mode", mode}, {"difficulty", difficulty}});
    // The marker goes to disk at once, since a battle killed in its first seconds could not be
    // reported by the next run otherwise. Its counters start at 0 under the same keys that
    // UpdateBattle uses.
    WithCore([&](AnalyticsCore& core) {
        core.OpenBattle(BattleProperties(stageId, mode, 0, 0, 0), UtcNow());
        PersistNow();
    });
}

void Analytics::UpdateBattle(const PropertyValue& stageId, std::string_view mode, int durationSeconds, int waves,
                             int kills) {
    // Changes the marker in memory only. The runner's loop writes it about once a minute, so a
    // kill can lose roughly that much progress.
    WithCore([&](AnalyticsCore& core) {
        core.UpdateOpenBattle(BattleProperties(stageId, mode, durationSeconds, waves, kills), UtcNow());
    });
}

void Analytics::CloseBattle() {
    WithCore([](AnalyticsCore& core) {
        core.ClearOpenBattle();
        // Without this write the file would keep the old marker, and a kill soon afterwards would
        // make a finished battle look abandoned.
        PersistNow();
    });
}

void Analytics::FlushNow() {
    Quietly([] {
        if (const auto runner = State().runner) runner->FlushNow();
    });
}

void Analytics::OnPlayerChanged() {
    // Outside WithCore, so the previous player's file goes even when no core is running.
    AnalyticsStorage::Clear();
    WithCore([](AnalyticsCore& core) { core.OnPlayerChanged(UtcNow(), CurrentAuth()); });
}

std::optional<std::string> Analytics::RouteTemplate(std::string_view url) {
    std::optional<std::string> route;
    // Asks the route table and not the core, so neither opting out nor a missing core stands in
    // the way.
    Quietly([&] { route = State().routes.Match(url, Engine::Shared<ServiceAddresses>().api); });
    return route;
}

std::string Analytics::Endpoint() {
    return Tovrin::APIService::AddressOf(APIDefines::ANALYTICS_EVENTS_API);
}

std::optional<std::string> Analytics::ReadTokenPassively() {
    using Tovrin::APIService, Tovrin::ServiceLocator;

    std::optional<std::string> token;
    Quietly([&token] {
        if (!ServiceLocator::HasService<APIService>()) return;
        token = ServiceLocator::GetPlainService<APIService>().CurrentAccessToken();
    });
    return token;
}

std::string_view Analytics::CurrentAuth() {
    // Stays None if reading the stored mode throws, which then gives "none".
    auto mode = AccountService::Mode::None;
    Quietly([&mode] { mode = AccountService::StoredMode(); });
    switch (mode) {
        case AccountService::Mode::Guest: return "guest";
        case AccountService::Mode::Account: return "account";
        default: return "none";
    }
}

Analytics::PropertyMap Analytics::BattleProperties(const PropertyValue& stageId, std::string_view mode,
                                                   int durationSeconds, int waves, int kills) {
    return {{"stage_id", stageId}, {"mode", mode}, {"duration_s", durationSeconds}, {"waves", waves}, {"kills", kills}};
}

void Analytics::PersistNow() {
    if (const auto runner = State().runner) runner->PersistNow();
}

bool Analytics::ReadOptOut() {
    // A key that was never set and a read that throws both leave this false, so analytics counts
    // as enabled.
    bool optedOut = false;
    Quietly([&optedOut] { optedOut = Engine::Preferences::GetInt(OptOutKey(), 0) != 0; });
    return optedOut;
}
