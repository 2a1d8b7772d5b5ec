/*
 * Ends a battle and settles its session with the backend. Each way out raises IsGameOver before
 * its first wait, so a second ending finds it set and does nothing. A finished or abandoned battle
 * then builds a report, keeps it in the outbox, sends it, and shows either the result or a notice.
 * A failed report is sent again when its error dialog closes, and after a second failure the
 * player goes home. A battle may also end because its session was closed elsewhere, or give way to
 * a new session through Restart.
 */
#include <algorithm>
#include <optional>

#include "analytics/driver/Analytics.h"
#include "backend/api/APIService.h"
#include "battle/controller/BattleController.h"
#include "battle/controller/BattleEndOutbox.h"
#include "battle/enemies/EnemiesController.h"
#include "battle/mode/GameModeController.h"
#include "battle/screens/BattleResultDialog.h"
#include "content/ConfigManager.h"
#include "content/session/GameDataService.h"
#include "engine/core/ScopeGuard.h"
#include "engine/core/Text.h"
#include "engine/scene/Scenes.h"
#include "framework/audio/BGMService.h"
#include "framework/audio/SoundService.h"
#include "framework/ui/Loading.h"
#include "framework/ui/UIService.h"

using namespace Engine;
using Tovrin::APIService;
using Tovrin::Loading;
using Tovrin::ServiceLocator;

namespace Orbisvale {
namespace {

constexpr const char* kWin = "win";
constexpr const char* kEndedElsewhere = "ended_elsewhere";

constexpr const char* kEndedElsewhereText =
    "This battle was ended because another battle started on your account, probably on another device.\n"
    "Its progress and rewards could not be saved.";
constexpr const char* kUnreadableReplyText = "The server did not confirm the result of this battle.";

APIService& Api() {
    return ServiceLocator::GetPlainService<APIService>();
}

/// The session's status on the backend, without dialogs; none when it cannot be had.
Task<std::optional<std::string>> SessionStatus(std::string sessionId) {
    RecordPtr<BattleSessionDetailResponse> reply;
    try {
        reply = co_await Api().GetAsync<BattleSessionDetailResponse>(
            APIDefines::Format(APIDefines::BATTLE_GET_SESSION_DETAIL_API, sessionId), /*tokenRequired=*/true,
            /*handleError=*/false);
    } catch (const JsonError& error) {
        Log::Warning("The state of the battle's session cannot be read: {}", error.what());
    }
    // None means unknown, not closed. CheckSessionStillOpenAsync then lets the battle go on, while
    // ResendEnd gives up on a result.
    if (!reply || !reply->data) co_return std::nullopt;
    co_return reply->data->status;
}

}  // namespace

// With neither member set the request failed, and a dialog has been left to carry the player on.
struct BattleController::EndReply {
    /// Absent when the request failed.
    RecordPtr<BattleEndData> closed;
    bool endedElsewhere = false;
};

Task<> BattleController::OnGameOver(std::string result) {
    if (IsGameOver) co_return;
    // Comes before StopFighting, so that the switch to the interface's input made there has the
    // last word.
    if (Time::Scale() == 0) UnpauseGame(true);
    const bool won = result == kWin;
    StopFighting(won);

    // A mission never reports more than its limit: at a limit of 600 and a clock of 601.5, 600 is
    // sent, tracked and shown.
    float playTime = fTotalPlayTime;
    if (GameData().SelectedGameMode == EGameMode::Mission) {
        playTime = std::min(playTime, static_cast<float>(gameModeController->MissionTimeLimit()));
    }
    const EndReply reply = co_await CloseSession(EndRequest(playTime));

    // Anything but "win" is tracked as "lose", "defeated" included. Tracking precedes the
    // destroyed check, so leaving the scene during the request does not lose the event.
    TrackBattleEnd(reply.endedElsewhere ? kEndedElsewhere : (won ? kWin : "lose"), playTime);
    if (IsDestroyed()) co_return;
    if (reply.endedElsewhere) ShowBattleEndedElsewhere();
    if (reply.closed) co_await ShowResult(reply.closed, reply.closed->killCount, FloorToInt(playTime));
}

Task<> BattleController::TerminateBattle() {
    if (IsGameOver) co_return;
    StopFighting(/*won=*/false);
    // Tracked before the request, so the result stays "quit" even if the session turns out to be
    // closed elsewhere.
    TrackBattleEnd("quit", fTotalPlayTime);

    // Must be cleared before EndRequest, which copies it into the reward items; ShowResult reads
    // it again later.
    GameData().ArtifactCore = 0;
    BattleEndSessionRequest request = EndRequest(fTotalPlayTime);
    request.killCount = 0;
    request.waveTotal = 0;
    const EndReply reply = co_await CloseSession(std::move(request));

    if (IsDestroyed()) co_return;
    if (reply.endedElsewhere) ShowBattleEndedElsewhere();
    if (!reply.closed) co_return;
    // Without a best record in the reply, 0 kills are shown, and ShowResult then uses that 0 as
    // the best too.
    const int kills = reply.closed->bestRecord ? reply.closed->killCount : 0;
    co_await ShowResult(reply.closed, kills, FloorToInt(fTotalPlayTime));
}

void BattleController::StopFighting(bool won) {
    // Set first: it stops the fixed step and turns away any other ending while the report is under
    // way.
    IsGameOver = true;
    // Keys and pad answer the interface from now on: a notice that the end brings before its result takes them.
    SwitchInputScheme_UI();
    ServiceLocator::GetPlainService<BGMService>().Pause();
    enemiesController->OnGameOver();
    SoundService::PlaySoundEffect(won ? ESoundFx::sfx_Win : ESoundFx::sfx_Lose);
}

// Reads the live state, so it needs the mode that set-up creates, and Core changes must come
// before the call. Seconds are rounded down: 125.9 is sent as 125.
BattleEndSessionRequest BattleController::EndRequest(float playTime) const {
    return {.killCount = KillCount(),
            .survivalTime = FloorToInt(playTime),
            .bossDefeated = gameModeController->HasKillMapBoss(),
            .rewardItems = {{ConfigManager().DropRewardDatas()->GetCoreRewardId(), GameData().ArtifactCore}},
            .waveTotal = waveCount};
}

/// The report is kept until the backend takes it. After any failure but a session that was closed elsewhere, the
/// player is told why, and closing that dialog sends the report again.
Task<BattleController::EndReply> BattleController::CloseSession(BattleEndSessionRequest request) {
    // Session id and body are fixed before any wait, so a later attempt sends the same figures to
    // the same session.
    BattleEndOutbox::Report report{GameData().CurrentBattleSession->sessionId, Json::Write(request)};
    BattleEndOutbox::Keep(report);
    co_return co_await SendEnd(std::move(report.sessionId), std::move(report.body), &ResendAfterDialog);
}

Task<BattleController::EndReply> BattleController::SendEnd(std::string sessionId, std::string body,
                                                           void (*onFailureClosed)()) {
    // Shared with the callback below, which records in it that the backend refused a session
    // already closed.
    const auto outcome = std::make_shared<EndReply>();
    const auto errorDialog = std::make_shared<APIService::ErrorDialogWatch>(onFailureClosed);
    const auto recognise = [outcome](const BaseResponse& error) {
        return outcome->endedElsewhere = IsBattleEndedElsewhere(&error);
    };
    const std::string route = APIDefines::Format(APIDefines::BATTLE_END_SESSION_API, sessionId);

    try {
        // Held only inside the try block, so the loading overlay is released before the dialog
        // below can open.
        const Loading::Hold overlay;
        const auto reply = co_await Api().PatchAsync<BattleEndResponse>(route, std::move(body), /*tokenRequired=*/true,
                                                                        /*handleError=*/true, recognise, errorDialog);
        if (reply) outcome->closed = reply->data;
    } catch (const JsonError& error) {
        Log::Error("The reply to the end of the battle cannot be read: {}", error.what());
    }

    // Once taken, or refused for good, the report has no further use. After any other failure it
    // stays for the next attempt.
    if (outcome->closed || outcome->endedElsewhere) BattleEndOutbox::Forget(sessionId);
    // An unreadable or empty reply may have brought no dialog. One is needed, since closing it is
    // what moves the player on; wasShown prevents a second.
    if (!outcome->closed && !outcome->endedElsewhere && !errorDialog->wasShown) {
        UIService::ShowErrorDialog(kUnreadableReplyText, onFailureClosed, "Error", "OK", "request_failed").Forget();
    }
    co_return *outcome;
}

// A plain function without a captured controller: the battle may be gone when the dialog closes,
// so it is looked up anew.
void BattleController::ResendAfterDialog() {
    const auto battle = Instance();
    // A player who has been signed out sends it once signed in again.
    if (!battle || !BattleEndOutbox::Pending() || !Api().HasSession()) return ReturnHome();
    battle->ResendEnd().Forget();
}

/// A second failure leads home, and the report is sent from there.
Task<> BattleController::ResendEnd() {
    const auto report = BattleEndOutbox::Pending();
    if (!report) co_return ReturnHome();
    const EndReply reply = co_await SendEnd(report->sessionId, report->body, &ReturnHome);
    if (IsDestroyed()) co_return;

    // The figures come from the kept report, not the live battle, so kills forfeited by quitting
    // stay 0. An unparsable body gives default values.
    const auto sent = Json::TryParse<BattleEndSessionRequest>(report->body).value_or(BattleEndSessionRequest{});
    if (reply.closed) co_return co_await ShowResult(reply.closed, reply.closed->killCount, sent.survivalTime);
    if (!reply.endedElsewhere) co_return;

    // The first report may have been taken, with only its answer lost.
    const std::optional<std::string> status = co_await SessionStatus(report->sessionId);
    if (IsDestroyed()) co_return;
    // Only a completed session counts as this report having been taken; an unknown status is
    // treated as ended elsewhere.
    if (!status || !Text::EqualsIgnoreCase(*status, BattleSessionStatus::Completed))
        co_return ShowBattleEndedElsewhere();
    // The backend's own figures were lost with its answer, so the result is rebuilt from the
    // report. If 40 kills and 125 seconds were sent, those are shown.
    auto taken = std::make_shared<BattleEndData>();
    taken->killCount = sent.killCount;
    co_await ShowResult(taken, sent.killCount, sent.survivalTime);
}

Task<> BattleController::ShowResult(RecordPtr<BattleEndData> closed, int kills, int seconds) {
    const auto dialog = co_await UIService::CreateDialog<UI::BattleResultDialog>();
    const auto& best = closed->bestRecord;
    // Without a best record, this battle's own figures serve as the best.
    dialog->Setup(kills, seconds, best ? best->killCount : kills, best ? best->survivalTime : seconds,
                  GameData().ArtifactCore, closed->newMapUnlocked);
    dialog->Show().Forget();
}

void BattleController::TrackBattleEnd(std::string_view result, float playTime) {
    // The first result stands and later calls do nothing, so one battle yields one event.
    if (std::exchange(battleEndTracked, true)) return;
    trackedResult = result;
    Analytics::Track("battle_end", {{"stage_id", GameData().SelectedMapId},
                                    {"mode", EnumName(GameData().SelectedGameMode)},
                                    {"result", trackedResult},
                                    {"duration_s", FloorToInt(playTime)},
                                    {"waves", waveCount},
                                    {"kills", KillCount()}});
    Analytics::CloseBattle();
}

bool BattleController::IsBattleEndedElsewhere(const BaseResponse* error) {
    // Other refusals count as ordinary failures, after which the report is kept and may be sent
    // again. A null error gives false.
    return error && error->error == "INVALID_STATUS_TRANSITION";
}

void BattleController::ShowBattleEndedElsewhere() {
    UIService::ShowErrorDialog(kEndedElsewhereText, &ReturnHome, "Battle Ended", "Back to home").Forget();
}

void BattleController::ReturnHome() {
    // The time scale is not part of the scene, so a paused battle would otherwise leave the home
    // screen standing still.
    if (const auto battle = Instance(); battle && Time::Scale() == 0) battle->UnpauseGame(false);
    // A player who has just been signed out takes the long way in.
    GameData().LoadHomeScreenOnInit = Api().HasSession();
    Scenes::Load("HomeScene");
}

Task<> BattleController::CheckSessionStillOpenAsync() {
    const auto session = GameData().CurrentBattleSession;
    // Nothing to check before set-up ends, after the end or without a session; checkingSession
    // keeps two checks from overlapping.
    if (!hasInitialize || IsGameOver || checkingSession || !session || session->sessionId.empty()) co_return;

    checkingSession = true;
    const ScopeGuard done([this] { checkingSession = false; });
    const std::optional<std::string> status = co_await SessionStatus(session->sessionId);
    // An unknown status is not taken as closed, so a lost connection does not end the battle.
    const bool isClosed = status && !Text::EqualsIgnoreCase(*status, BattleSessionStatus::Active);
    // The battle may have ended during the wait, and that ending then deals with the session
    // itself.
    if (!isClosed || IsGameOver || IsDestroyed()) co_return;
    // No report is sent, since the session it would close is already closed.
    IsGameOver = true;
    TrackBattleEnd(kEndedElsewhere, fTotalPlayTime);
    ShowBattleEndedElsewhere();
}

// IsGameOver returns to its former value if no session opens: a retry from the result screen stays
// over, while one from a running battle plays on.
Task<> BattleController::Restart() {
    const Loading::Hold overlay;
    // This battle must not run on, and end, under its successor's session. If none opens, it is left as it was.
    ScopeGuard carryOn([this, wasOver = std::exchange(IsGameOver, true)] { IsGameOver = wasOver; });

    Data::GameDataService& game = GameData();
    const BattleStartRequestData request{.mapId = game.SelectedMapId,
                                         .difficultyLevel = game.MapLevel,
                                         .isEndlessMode = game.SelectedGameMode == EGameMode::Endless};
    const auto reply =
        co_await Api().PostAsync<BattleStartResponse>(APIDefines::BATTLE_START_SESSION_API, Json::Write(request));
    if (!reply || !reply->data || IsDestroyed()) co_return;

    // From here the new session is in place, so the old battle must stay stopped whatever follows.
    carryOn.Dismiss();
    game.CurrentBattleSession = reply->data;
    game.ArtifactCore = 0;
    const std::string stageID = std::to_string(request.mapId);
    // The stage's data must be loaded before it is looked up below.
    ConfigManager().LoadMapData(stageID);
    const auto stage = ConfigManager().MapDatas()->GetDataByID(stageID);
    if (!stage) co_return ReturnHome();

    game.SelectedMapCode = stage->MapCode();
    Analytics::TrackBattleStart(request.mapId, EnumName(game.SelectedGameMode), request.difficultyLevel);
    // Waiting for the scene keeps the loading overlay up until the load has finished.
    co_await Scenes::Load(kBattleScene)->Finished();
}

}  // namespace Orbisvale
