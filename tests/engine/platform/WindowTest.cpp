/*
 * Runs a Window on a virtual display, works it from outside with xdotool or pushed SDL events, and
 * reads the outcome from the game's own state. Window::Run holds the calling thread until the app
 * quits, so whatever a test does meanwhile is hung on the app beforehand, as a step or an event
 * handler, or runs on a thread of its own. The display is built first and the window last, so they
 * are torn down in the opposite order.
 */
#include "engine/platform/Window.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <future>
#include <memory>
#include <span>
#include <thread>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/platform/InstanceLink.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"
#include "engine/ui/UISystem.h"
#include "support/engine/EngineHarness.h"
#include "support/engine/VirtualDisplay.h"

namespace {

using namespace Engine;

/// What xdotool does on the desktop, and whether the game has answered it.
using DesktopStep = std::pair<const char*, std::function<bool()>>;

/// Runs the window until each step in turn has been answered, or two minutes are up; the number answered. Each step
/// waits until the game has answered the one before.
std::size_t RunDesktopSteps(EngineHarness& harness, Window& window, std::span<const DesktopStep> steps) {
    // Kept by the step, which outlives this call.
    struct Progress {
        // Both the number of steps answered and the index of the one under way.
        std::size_t done = 0;
        // Valid from the start of a step's command until its exit code is fetched. get() empties
        // it, which is what lets the next frame start the next step.
        std::future<int> command;
    };
    const auto progress = std::make_shared<Progress>();
    const double deadline = Time::RealNow() + 120;
    // `steps` only views the caller's array, which has to live as long as the frames that read it.
    harness.App().AddStep(EPhase::Input, [&harness, progress, steps, deadline] {
        auto& [done, command] = *progress;
        if (done == steps.size()) return;
        if (!command.valid()) {
            // The command has its own thread so that frames go on while xdotool works. With a
            // deferred launch it would run only at get(), which waits for an answer that could
            // then never come.
            command = std::async(std::launch::async, [line = std::string("xdotool ") + steps[done].first] {
                return std::system(line.c_str());
            });
        } else if (steps[done].second()) {
            // The game may answer before xdotool has exited, so this can hold up the frame for a
            // moment.
            EXPECT_EQ(command.get(), 0) << steps[done].first;
            ++done;
        }
        if (done == steps.size() || Time::RealNow() > deadline) harness.App().Quit();
    });
    window.Run();
    if (progress->done < steps.size()) ADD_FAILURE() << "no answer to " << steps[progress->done].first;
    return progress->done;
}

TEST(Window, TakesClicksTypingAndANewSizeFromTheDesktop) {
    const VirtualDisplay display;
    EngineHarness harness(
        {.assets = {{"templates/Form.json", R"({"Canvas": {"referenceSize": [1280, 720]}, "children": {
        "Go": {"extends": "Kit/Button", "Rect": {"anchor": "top-left", "size": [300, 100]}},
        "Name": {"extends": "Kit/Field", "Rect": {"anchor": "center", "size": [600, 100]}}}})"}}});
    const auto link = InstanceLink::Claim(harness.DataFolder());
    Window window(harness.App(), *link);
    const Ref<Node> form = EngineHarness::Spawn("Form");
    const auto field = form->Find("Name")->GetComponent<TextField>();
    int clicks = 0;
    bool quitDelivered = false;
    form->Find("Go")->GetComponent<Button>()->clicked.Add([&] { ++clicks; });
    harness.App().quitting.Add([&] { quitDelivered = true; });

    // The clicks aim at the middle of the controls: a 300 x 100 button in the top left corner has
    // it at (150, 50), a centred field on 1280 x 720 at (640, 360). Desktop and window coordinates
    // have to agree for this, so the window must fill the display from its corner.
    const DesktopStep steps[] = {
        {"mousemove 150 50 click 1", [&] { return clicks == 1; }},
        {"mousemove 640 360 click 1", [] { return Shared<Input>().isTyping; }},
        {"type 'Dawn 77'", [&] { return field->GetText() == "Dawn 77"; }},
        {"key BackSpace", [&] { return field->GetText() == "Dawn 7"; }},
        {"search --name Dawnway windowsize 640 400", [] { return Screen::Size() == Vector2(640, 400); }},
    };
    EXPECT_EQ(RunDesktopSteps(harness, window, steps), std::size(steps));
    EXPECT_TRUE(quitDelivered);
    EXPECT_THAT(harness.Errors(), testing::IsEmpty());
}

TEST(Window, F11AndAltEnterSwitchToTheWholeScreenAndBackAndTheGameNeverSeesThem) {
    const VirtualDisplay display;
    EngineHarness harness({.assets = {{"templates/Form.json", R"({"Canvas": {}, "children": {
        "Go": {"extends": "Kit/Button", "Rect": {"anchor": "top-left", "size": [300, 100]}}}})"}}});
    const auto link = InstanceLink::Claim(harness.DataFolder());
    Window window(harness.App(), *link);
    const Ref<Node> form = EngineHarness::Spawn("Form");
    int clicks = 0;
    form->Find("Go")->GetComponent<Button>()->clicked.Add([&] { ++clicks; });
    // The default of -1 tells a setting never written from a 0 written on leaving the full screen.
    const auto kept = [] { return Preferences::GetInt("window.fullScreen", -1); };

    // Nothing is pressed on the way: Alt+Enter is no Enter.
    const auto whole = [&] {
        return window.IsFullScreen() && Screen::Size() == Vector2(1280, 720) && kept() == 1 && clicks == 0;
    };
    const auto windowed = [&] {
        return !window.IsFullScreen() && Screen::Size() == Vector2(640, 400) && kept() == 0 && clicks == 0;
    };
    // The window is shrunk first so that its size differs from the display's and each switch shows
    // in Screen::Size. The plain Return at the end proves that the button did have the focus,
    // without which `clicks == 0` on the way would mean nothing.
    const DesktopStep steps[] = {
        {"search --name Dawnway windowsize 640 400", [] { return Screen::Size() == Vector2(640, 400); }},
        // The ring goes to the button, which an Enter would press.
        {"key Tab", [] { return Shared<UISystem>().IsFocusRingShown(); }},
        {"key F11", whole},
        {"key F11", windowed},
        {"key alt+Return", whole},
        {"key alt+Return", windowed},
        {"key Return", [&] { return clicks == 1; }},
    };
    EXPECT_EQ(RunDesktopSteps(harness, window, steps), std::size(steps));
    EXPECT_THAT(harness.Errors(), testing::IsEmpty());
}

TEST(Window, StartsOnTheWholeScreenWhenItWasLeftSo) {
    const VirtualDisplay display;
    EngineHarness harness;
    Preferences::SetInt("window.fullScreen", 1);
    const auto link = InstanceLink::Claim(harness.DataFolder());
    Window window(harness.App(), *link);
    EXPECT_FALSE(window.IsFullScreen()) << "not before the game has started";
    bool first = true;
    harness.App().AddStep(EPhase::Input, [&] {
        if (std::exchange(first, false)) EXPECT_TRUE(window.IsFullScreen());
        harness.App().Quit();
    });
    window.Run();
    // The step clears `first`; were no frame run at all, its check would be skipped unnoticed.
    EXPECT_FALSE(first);
}

TEST(Window, FirstOpensOnMostOfTheDisplayInTheGamesShape) {
    // Four fifths of 1920 x 1080 is 1536 x 864. On 2400 x 1080 the height decides: 864 x 16 / 9 =
    // 1536. Four fifths of 1366 x 768 falls below 1280 x 720, so that is used instead, while a
    // display 1024 wide leaves 1024 x 9 / 16 = 576 for the height. A display of no size gets 1280
    // x 720.
    const std::pair<glm::ivec2, glm::ivec2> sizes[] = {
        {{1920, 1080}, {1536, 864}},
        {{2400, 1080}, {1536, 864}},
        {{3840, 2160}, {3072, 1728}},
        // Where four fifths would be smaller than the first size, the first size, as far as the display goes.
        {{1366, 768}, {1280, 720}},
        {{1280, 720}, {1280, 720}},
        {{1024, 600}, {1024, 576}},
        {{0, 0}, {1280, 720}},
    };
    for (const auto& [usable, expected] : sizes) {
        EXPECT_EQ(Window::FirstSize(usable), expected) << usable.x << " x " << usable.y;
    }
}

TEST(Window, HandsOverALinkBeforeTheFocusThatCameBackWithIt) {
    const VirtualDisplay display;
    EngineHarness harness;
    const auto link = InstanceLink::Claim(harness.DataFolder());
    Window window(harness.App(), *link);
    std::vector<std::string> heard;
    harness.App().deepLinkActivated.Add([&](const std::string& url) { heard.push_back(url); });
    harness.App().focusChanged.Add([&](bool focused) { heard.emplace_back(focused ? "focus" : "blur"); });

    const auto desktopSays = [](SDL_WindowEventID kind) {
        SDL_Event event{};
        event.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(kind)};
        SDL_PushEvent(&event);
    };
    // The regained focus and the link are both waiting when the next frame begins.
    int frame = 0;
    // The blur gets a frame to itself. Focus and link are raised during frame 2 and delivered in
    // frame 3, before frame 4 quits. The focus is pushed first, so hearing the link before it is
    // not just the order of arrival.
    harness.App().AddStep(EPhase::Input, [&] {
        if (++frame == 1) desktopSays(SDL_WINDOWEVENT_FOCUS_LOST);
        if (frame == 2) {
            desktopSays(SDL_WINDOWEVENT_FOCUS_GAINED);
            EXPECT_TRUE(InstanceLink::Send(harness.DataFolder(), {.link = "lumbrixdawnway://pay?status=success"}));
        }
        if (frame == 4) harness.App().Quit();
    });
    window.Run();

    EXPECT_THAT(heard, testing::ElementsAre("blur", "lumbrixdawnway://pay?status=success", "focus"));
}

TEST(Window, RunsNoFrameWhileMinimisedButFinishesItsTransfers) {
    const VirtualDisplay display;
    EngineHarness harness({.lockstepHttp = false});
    const auto link = InstanceLink::Claim(harness.DataFolder());
    Window window(harness.App(), *link);

    // The window comes back once the peer has the whole body, which is more than is sent in one go.
    constexpr std::size_t kBodySize = 512 << 10;
    httplib::Server peer;
    peer.Post("/",
              [](const httplib::Request& in, httplib::Response& out) { out.body = std::to_string(in.body.size()); });
    // A promise takes a value once and throws at a second, so the peer must get exactly one
    // request.
    std::promise<void> answered;
    peer.set_logger([&](const httplib::Request&, const httplib::Response&) { answered.set_value(); });
    const std::string url = "http://127.0.0.1:" + std::to_string(peer.bind_to_any_port("127.0.0.1")) + "/";
    const std::jthread listening([&] { peer.listen_after_bind(); });
    while (!peer.is_running()) std::this_thread::yield();

    std::optional<Task<HttpResponse>> upload;
    std::vector<std::int64_t> framesAtChanges;
    // The upload starts only as the window goes, so none of it can have been sent by earlier
    // frames.
    harness.App().pauseChanged.Add([&](bool paused) {
        framesAtChanges.push_back(Time::FrameCount());
        if (paused) upload = Http::Send({"POST", url, std::string(kBodySize, 'x'), {{"Content-Type", "text/plain"}}});
    });
    const double deadline = Time::RealNow() + 120;
    harness.App().AddStep(EPhase::Input, [&] {
        if ((upload && upload->IsDone()) || Time::RealNow() > deadline) harness.App().Quit();
    });
    // Run occupies the main thread, so this works from another. The window is mapped again even if
    // the peer heard nothing for 60 seconds: the step that quits needs a frame, and its own
    // deadline is 120.
    auto arrivedWhileMinimised = std::async(std::launch::async, [&] {
        EXPECT_EQ(std::system("xdotool search --name Dawnway windowunmap"), 0);
        const bool arrived = answered.get_future().wait_for(std::chrono::seconds(60)) == std::future_status::ready;
        EXPECT_EQ(std::system("xdotool search --name Dawnway windowmap"), 0);
        return arrived;
    });
    window.Run();
    // `listening` joins its thread when it is destroyed, which would wait forever on a server
    // still listening.
    peer.stop();

    EXPECT_TRUE(arrivedWhileMinimised.get());
    ASSERT_EQ(framesAtChanges.size(), 2u);
    // The count at the pause equals the count at the return: no frame ran in between, though the
    // body arrived.
    EXPECT_EQ(framesAtChanges[0], framesAtChanges[1]);
    ASSERT_TRUE(upload->IsDone());
    EXPECT_EQ(upload->Get().body, std::to_string(kBodySize));
}

}  // namespace
