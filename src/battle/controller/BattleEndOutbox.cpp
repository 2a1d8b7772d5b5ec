/*
 * Stores one battle's report in the device's preferences and sends it until it is settled.
 * SendOnce sorts the backend's answer into an outcome: Taken and Dropped erase the stored report,
 * Kept leaves it. The background sender and SendBeforeNewBattle share one flag, so that only one
 * of them sends at a time, and a ScopeGuard clears it however the coroutine ends.
 */
#include "battle/controller/BattleEndOutbox.h"

#include "backend/account/JsonHttp.h"
#include "backend/api/APIService.h"
#include "battle/controller/BattleController.h"
#include "content/session/GameDataService.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/ScopeGuard.h"
#include "engine/core/Shared.h"
#include "engine/platform/Preferences.h"
#include "engine/tasks/Wait.h"
#include "framework/services/GamePrefs.h"
#include "framework/services/ServiceLocator.h"

using namespace Engine;
using Tovrin::APIService;

namespace Orbisvale::BattleEndOutbox {
namespace {

/// Outside the names that a sign-out clears.
const std::string& StoredKey() {
    static const std::string key = GamePrefs::Key("Battle.KeptEnd");
    return key;
}

constexpr int kTries = 3;
constexpr float kFirstWaitSeconds = 2;

struct StoredReport {
    std::string sessionId;
    std::string body;

    static void Describe(Fields<StoredReport>& fields) {
        // These names are the stored form: if one changes, a report already on the device can no
        // longer be read back in full.
        fields.Add("sessionId", &StoredReport::sessionId).Add("body", &StoredReport::body);
    }
};

// Reached through Shared, so that both senders and the listener in Watch see the same flag.
struct Sending {
    bool isOnItsWay = false;
};

// Kept is the only outcome after which SendInBackground tries again.
enum class EOutcome { Taken, Dropped, Kept };

APIService& Api() {
    return Tovrin::ServiceLocator::GetPlainService<APIService>();
}

Data::GameDataService& GameData() {
    return BattleController::GameData();
}

// The report is taken by value, so the coroutine has its own copy across its waits, whatever is
// stored meanwhile.
Task<EOutcome> SendOnce(Report report) {
    APIService::Token bearer;
    try {
        bearer = co_await Api().GetAccessTokenAsync();
    } catch (const JsonError&) {
        co_return EOutcome::Kept;  // The renewal's answer was unreadable: another time.
    }
    if (!bearer) co_return EOutcome::Kept;

    const std::string address =
        APIService::AddressOf(APIDefines::Format(APIDefines::BATTLE_END_SESSION_API, report.sessionId));
    const auto result =
        co_await JsonHttp::SendAsync("PATCH", address, report.body, *bearer, APIService::kTimeoutSeconds);
    const auto envelope = result.As<BaseResponse>();
    if (result.Ok() || BattleController::IsBattleEndedElsewhere(envelope.get())) {
        Forget(report.sessionId);
        co_return EOutcome::Taken;
    }
    // Not this player's battle, or a report that the backend will never take.
    if (result.Status == 400 || result.Status == 404) {
        Log::Warning("The kept end of battle {} was refused ({}), and is dropped", report.sessionId, result.Status);
        Forget(report.sessionId);
        co_return EOutcome::Dropped;
    }
    // Any other status, 503 for example, leaves the stored report as it is.
    Log::Warning("The kept end of battle {} is still not taken ({})", report.sessionId, result.Status);
    co_return EOutcome::Kept;
}

/// While a battle runs, its controller does the sending.
bool IsBattleRunning() {
    return bool(BattleController::Instance());
}

Task<> SendInBackground() {
    Sending& sending = Shared<Sending>();
    if (sending.isOnItsWay) co_return;
    sending.isOnItsWay = true;
    const ScopeGuard done([&sending] { sending.isOnItsWay = false; });

    float wait = kFirstWaitSeconds;
    for (int tries = 0; tries < kTries; ++tries) {
        if (tries > 0) {
            // The first try goes out at once, the second 2 seconds after the first has failed and
            // the third 4 seconds after the second.
            co_await Wait::RealSeconds(wait);
            wait *= 2;
        }
        // Read afresh for each try, since during the wait the report may have been replaced or
        // erased, or a battle may have begun.
        const auto report = Pending();
        if (!report || IsBattleRunning()) co_return;
        const EOutcome outcome = co_await SendOnce(*report);
        if (outcome == EOutcome::Taken && GameData().IsInitialized) {
            co_await GameData().GetAndUpdateUserData();  // The battle's Core shows at once.
        }
        if (outcome != EOutcome::Kept) co_return;
    }
}

}  // namespace

void Keep(const Report& report) {
    Preferences::SetString(StoredKey(), Json::Write(StoredReport{report.sessionId, report.body}));
    Preferences::Save();
}

std::optional<Report> Pending() {
    const std::string text = Preferences::GetString(StoredKey());
    if (text.empty()) return std::nullopt;
    const auto stored = Json::TryParse<StoredReport>(text);
    // Text that cannot be parsed, or that has no session id, counts as no report, so callers
    // always get one with an id.
    if (!stored || stored->sessionId.empty()) return std::nullopt;
    return Report{stored->sessionId, stored->body};
}

void Forget(const std::string& sessionId) {
    const auto kept = Pending();
    // A newer battle's report may have been stored while this one was being sent. Its different id
    // keeps it from being erased with the older one.
    if (!kept || kept->sessionId != sessionId) return;
    Preferences::DeleteKey(StoredKey());
    Preferences::Save();
}

void Watch() {
    APIService::Succeeded().Add([] {
        // Without the test of the flag, a request that succeeds as part of a send could set off
        // another.
        if (!Shared<Sending>().isOnItsWay && Pending()) SendSoon();
    });
    if (Pending()) Log::Info("The end of battle {} is kept until the backend takes it", Pending()->sessionId);
}

void SendSoon() {
    SendInBackground().Forget();
}

Task<> SendBeforeNewBattle() {
    Sending& sending = Shared<Sending>();
    while (sending.isOnItsWay) co_await Wait::NextFrame();
    // Read only after the wait, which spans all the tries of a background run and the pauses
    // between them, as that run may have settled the report.
    const auto report = Pending();
    if (!report) co_return;
    // A request that succeeds meanwhile must not send it a second time.
    sending.isOnItsWay = true;
    const ScopeGuard done([&sending] { sending.isOnItsWay = false; });
    // There is one try, and its outcome is not looked at: this ends even if the report is still
    // kept.
    co_await SendOnce(*report);
}

}  // namespace Orbisvale::BattleEndOutbox
