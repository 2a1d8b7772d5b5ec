/*
 * Sits between the game and its server and offers the waiting and checking that the ordeals share.
 * Each request passes through Intercept, which records it, notes the secrets in it and lets the
 * saboteur answer; the delay of that answer then reaches the HTTP layer through latestDelay.
 * AwaitPlayersTurn runs frames until the game has settled, and the checks end in Fail, which
 * throws with the screen's texts and the latest requests and errors.
 */
#include "support/game/ordeal/Ordeal.h"

#include <cstdlib>

#include "engine/core/Text.h"
#include "engine/net/Http.h"
#include "engine/ui/Control.h"
#include "framework/ui/Loading.h"
#include "support/engine/TestPictures.h"

using namespace Engine;

namespace {

/// Longer than the longest series of time-outs that one tap can set off.
constexpr float kPatienceSeconds = 400;
/// With no request on its way. Longer than the boot scene and the battle's cover take.
constexpr float kLongestIdleSeconds = 20;
/// Longer than the gap between two popups of a series.
constexpr int kQuietFrames = 5;
constexpr std::size_t kErrorsShown = 4;

constexpr std::string_view kSecretKeys[] = {"guestSecret",  "accessToken",   "refreshToken",
                                            "access_token", "refresh_token", "checkoutUrl"};

/// Nothing is drawn, and decoding the real ones at every start would be half of a run's work.
HarnessOptions WithBlankBackdrops(HarnessOptions options) {
    for (const char* name : {"Title", "Home", "WorldMap", "Hall"}) {
        options.assets.emplace_back(fmt::format("images/Backdrops/{}.png", name), PlainPng(16, 9, 0x000000FF));
    }
    return options;
}

// Judged by the centre alone: a control whose middle lies under a popup is out of reach, even if
// an edge of it shows.
bool IsReachableControl(const ShownNode& shown) {
    const auto control = shown.node->GetComponent<Control>();
    return control && control->IsInteractable() && Shared<UISystem>().Reaches(shown.area.Center(), *shown.node);
}

}  // namespace

bool RunsWholeOrdeal() {
    return std::getenv("DAWNWAY_WHOLE") != nullptr;
}

Ordeal::Ordeal(HarnessOptions engine)
    : GameHarness({.engine = WithBlankBackdrops(std::move(engine))}), records(DataFolder() + "/server/dawnway.sqlite") {
    Backend().SetTamperer(std::bind_front(&Ordeal::Intercept, this));
    DelayReplies();
}

Ordeal::~Ordeal() {
    // The tamperer is bound to this object, and the base class is destroyed after the members
    // here. A request answered in between would use members that are gone.
    Backend().SetTamperer({});
}

void Ordeal::Restart() {
    CheckNoException();  // The count goes with the application.
    GameHarness::Restart();
    DelayReplies();
}

void Ordeal::QuitAndRestart() {
    App().DeliverQuit();
    Restart();
}

/// Requests are made one at a time, and each is asked its delay as soon as it has been answered.
void Ordeal::DelayReplies() {
    // Taking the delay also clears it, so 60 seconds given to one reply do not hold up the next.
    // This works only in lockstep, where no second answer can overwrite the value first.
    Http::RunInLockstep([this](const HttpRequest&) { return latestDelay.exchange(0); });
}

Server::ScriptedReply Ordeal::Intercept(const Server::LoggedRequest& request, const Serve& serve) {
    requests.push_back(request.method + " " + request.path);
    NoteSecretsIn(request.body);
    // Secrets are noted as the server hands out its reply, so they are known even if the saboteur
    // then drops or alters it. A saboteur that does not call this keeps the request from the
    // server altogether.
    const Serve watched = [&] {
        Server::ScriptedReply reply = serve();
        NoteSecretsIn(reply.body);
        return reply;
    };
    Answer answer = saboteur ? saboteur(request, watched) : Answer{watched()};
    latestDelay = answer.delaySeconds;
    return std::move(answer.reply);
}

void Ordeal::NoteSecretsIn(const std::string& body) {
    for (const std::string_view key : kSecretKeys) {
        // Matches only a string value written without spaces: {"accessToken":"abc"} yields abc,
        // while null yields nothing. Only the first place of each key in a body is looked at.
        const std::string opening = fmt::format(R"("{}":")", key);
        const std::size_t found = body.find(opening);
        if (found == std::string::npos) continue;
        const std::size_t start = found + opening.size();
        // An empty value is not noted, as every log line would contain it.
        if (const std::size_t end = body.find('"', start); end > start) secrets.insert(body.substr(start, end - start));
    }
}

std::vector<ShownNode> Ordeal::ReachableControls() {
    std::vector<ShownNode> shown = Shared<UISystem>().ShownNodes();
    std::erase_if(shown, std::not_fn(IsReachableControl));
    return shown;
}

void Ordeal::AwaitPlayersTurn() {
    float idleSeconds = 0;
    // Two limits: 400 seconds in all, however busy the network, and 20 seconds in a row without a
    // request under way.
    for (float waited = 0; waited < kPatienceSeconds && idleSeconds < kLongestIdleSeconds;) {
        bool isQuiet = true;
        for (int frame = 0; frame < kQuietFrames; ++frame) {
            Frame();
            waited += kFrameSeconds;
            // One pending request sets the idle time back to 0, which also spoils the quiet of
            // this group of frames.
            idleSeconds = Http::PendingCount() > 0 ? 0 : idleSeconds + kFrameSeconds;
            isQuiet = isQuiet && idleSeconds > 0 && !Tovrin::Loading::IsVisible();
        }
        // A requested quit ends the wait even with nothing to tap; the caller has to look for it
        // and restart.
        if (App().IsQuitRequested() || (isQuiet && !ReachableControls().empty())) return;
    }
    Fail(Tovrin::Loading::IsVisible() ? "The overlay is stuck" : "There is nothing to tap");
}

void Ordeal::CheckNoException() const {
    if (exceptionsAllowed || Log::ExceptionCount() == 0) return;
    // Shows the first exception, since later ones may only follow from it.
    Fail("An exception was logged: " + std::ranges::find(log, ELogLevel::Exception, &LogLine::level)->text);
}

void Ordeal::CheckNoSecretLogged() const {
    for (const LogLine& line : log) {
        const auto isQuoted = [&](const std::string& secret) { return Text::Contains(line.text, secret); };
        if (std::ranges::any_of(secrets, isQuoted)) Fail("A secret was logged: " + line.text);
    }
}

void Ordeal::Fail(std::string_view problem) const {
    // Works on its own copy: of 10 lines the first 6 are dropped, and the requests themselves stay
    // whole.
    const auto last = [](std::vector<std::string> lines) {
        if (lines.size() > kErrorsShown) lines.erase(lines.begin(), lines.end() - kErrorsShown);
        return Text::Join(lines, "\n    ");
    };
    throw std::runtime_error(fmt::format("{}\n  The screen says: {}\n  Last requests:\n    {}\n  Last errors:\n    {}",
                                         problem, Text::Join(UIDriver::Texts(), " | "), last(requests),
                                         last(Errors())));
}
