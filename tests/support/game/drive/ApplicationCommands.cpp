/// The commands that stand in for time and the platform, and that report on the run.
#include "engine/scene/Scenes.h"
#include "framework/ui/Loading.h"
#include "framework/ui/UIService.h"
#include "support/game/drive/DriveSession.h"

using namespace Engine;

namespace {

// The service, its manager or the current screen may be missing; each case gives a JSON null.
DriveAnswer CurrentScreenName() {
    const auto service = Scenes::FindFirst<UIService>();
    const auto screen = service && service->ScreenManager ? service->ScreenManager->GetCurrentScreen() : nullptr;
    return screen ? DriveAnswer(screen->TypeName()) : DriveAnswer();
}

}  // namespace

DRIVE_COMMAND("advance SECONDS", [](DriveSession& session, const DriveWords& words, DriveAnswer&) {
    // DriveSession::Run has already checked the number of words against the usage, so word 0
    // exists here and in the commands below. Seconds refuses a negative time.
    session.game.Advance(words.Seconds(0));
});

DRIVE_COMMAND("focus on|off", [](DriveSession& session, const DriveWords& words, DriveAnswer&) {
    if (words[0] != "on" && words[0] != "off") throw std::runtime_error("Focus is on or off");
    session.game.App().SetFocused(words[0] == "on");
});

DRIVE_COMMAND("suspend",
              [](DriveSession& session, const DriveWords&, DriveAnswer&) { session.game.App().SetPaused(true); });

DRIVE_COMMAND("resume",
              [](DriveSession& session, const DriveWords&, DriveAnswer&) { session.game.App().SetPaused(false); });

DRIVE_COMMAND("link URL", [](DriveSession& session, const DriveWords& words, DriveAnswer&) {
    session.game.App().deepLinkActivated.Raise(words[0]);
});

DRIVE_COMMAND("log", [](DriveSession& session, const DriveWords&, DriveAnswer& answer) {
    // Set before the loop, so that "lines" is an empty array when nothing new was logged.
    answer["lines"] = DriveAnswer::array();
    const std::vector<LogLine>& log = session.game.log;
    while (session.linesReported < log.size()) answer["lines"].push_back(log[session.linesReported++].text);
});

DRIVE_COMMAND("state", [](DriveSession&, const DriveWords&, DriveAnswer& answer) {
    answer["scene"] = Scenes::ActiveName();
    answer["screen"] = CurrentScreenName();
    answer["timeScale"] = Time::Scale();
    answer["overlay"] = Tovrin::Loading::IsVisible();
    answer["exceptions"] = Log::ExceptionCount();
    // Adds the parts that other files registered with DRIVE_STATE, such as "battle" and "focus".
    DriveSession::ReportState(answer);
});
