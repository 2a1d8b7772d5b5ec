#include "engine/platform/Window.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/InstanceLink.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SdlInput.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/render/gl/GlContext.h"
#include "engine/scene/Application.h"

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFirstWidth = 1280;
constexpr int kFirstHeight = 720;
/// A window takes this much of a larger display, in the shape of the screens that the game is laid out for.
constexpr float kDisplayShare = 0.8f;
constexpr std::string_view kFullScreenKey = "window.fullScreen";
/// How often a minimised window looks for deep links and moves its transfers on.
constexpr int kPausedPollMilliseconds = 100;

/// Keeps frames to a rate. It aims at deadlines, not at gaps, so that it never fights the display's own rhythm.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and answers the seconds since the last.
    float Next(int framesPerSecond) {
        const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);
        due = std::max(due + period, Clock::now() - period);
        std::this_thread::sleep_until(due);
        const Clock::time_point now = Clock::now();
        return std::chrono::duration<float>(now - std::exchange(last, now)).count();
    }

private:
    Clock::time_point last = Clock::now();
    Clock::time_point due = last;
};

/// Left alone, the allocator soon takes even backdrops and stages from the heap, where the holes that they leave stay
/// in memory for good.
void ReturnLargeBlocksToTheSystem() {
    mallopt(M_MMAP_THRESHOLD, 2'000'000);
    mallopt(M_TRIM_THRESHOLD, 8'000'000);
}

/// The usable area of the window's display; none when the display does not say.
std::optional<glm::ivec2> UsableArea(SDL_Window* window) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &usable) != 0) return std::nullopt;
    return glm::ivec2(usable.w, usable.h);
}

/// Whether the desktop draws a frame round the window, which only a window manager does.
bool IsFramed(SDL_Window* window) {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    return SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0 && top + left + bottom + right > 0;
}

void ApplyWindowEvent(Application& application, int kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return application.SetFocused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return application.SetFocused(false);
        case SDL_WINDOWEVENT_MINIMIZED: return application.SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return application.SetPaused(false);
        default: return;
    }
}

}  // namespace

Window::Window(Application& application, InstanceLink& link)
    : application(application),
      link(link),
      context(std::make_unique<GlContext>(application.Settings().productName, kFirstWidth, kFirstHeight)),
      input(std::make_unique<SdlInput>()) {
    ReturnLargeBlocksToTheSystem();
    SDL_GL_SetSwapInterval(1);
    if (const std::optional<glm::ivec2> usable = UsableArea(context->Window())) {
        const glm::ivec2 size = FirstSize(*usable);
        SDL_SetWindowSize(context->Window(), size.x, size.y);
        SDL_SetWindowPosition(context->Window(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    SDL_ShowWindow(context->Window());
    FitScreen();
    application.AddStep(EPhase::Draw, [] { Shared<Graphics>().Draw(); });
}

glm::ivec2 Window::FirstSize(glm::ivec2 usable) {
    if (usable.x <= 0 || usable.y <= 0) return {kFirstWidth, kFirstHeight};
    const glm::vec2 first(kFirstWidth, kFirstHeight);
    const auto fit = [&](float share) {
        return glm::ivec2(glm::floor(first * std::min(share * usable.x / first.x, share * usable.y / first.y)));
    };
    return glm::max(fit(kDisplayShare), glm::min(fit(1), glm::ivec2(first)));
}

Window::~Window() {
    Shared<Graphics>().ReleaseDevice();
}

void Window::SetIcon(std::string_view address) {
    const auto sprite = Assets::Load<Sprite>(address);
    if (!sprite) return;
    Pixels pixels = sprite->GetTexture()->AwaitPixels();
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> icon(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.bytes.data(), pixels.width, pixels.height, 32, pixels.width * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    if (icon) SDL_SetWindowIcon(context->Window(), icon.get());
}

void Window::Run() {
    // Read only now that the application has started, and with it the preferences.
    if (Preferences::GetInt(kFullScreenKey) != 0) SetFullScreen(true);
    FramePacer pacer;
    while (!application.IsQuitRequested()) {
        if (application.IsPaused()) {
            SDL_WaitEventTimeout(nullptr, kPausedPollMilliseconds);
            // Left alone, a request would stop half sent, and a reply that came in time would count as timed out.
            if (auto* http = FindShared<HttpClient>()) http->Pump();
            TakeEvents();
            continue;
        }
        const float seconds = pacer.Next(application.targetFrameRate);
        TakeEvents();
        if (application.IsPaused()) continue;
        application.RunFrame(seconds, true);
        Present();
        SdlInput::FollowTyping();
    }
    application.DeliverQuit();
}

void Window::SetFullScreen(bool on) {
    SDL_Window* window = context->Window();
    if (on == IsFullScreen()) return;
    // Without a window manager, nothing makes the window larger, and the game would draw for a screen that it does not
    // fill; nor does anything give it its size and place back. So it goes over the whole display as a window first.
    const bool managed = IsFramed(window);
    if (on && !managed) {
        SDL_GetWindowPosition(window, &windowedPlace.x, &windowedPlace.y);
        SDL_GetWindowSize(window, &windowedSize.x, &windowedSize.y);
        SDL_Rect display;
        if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &display) == 0) {
            SDL_SetWindowPosition(window, display.x, display.y);
            SDL_SetWindowSize(window, display.w, display.h);
        }
    }
    if (SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Error("Cannot switch the window {}: {}", on ? "to the whole screen" : "back", SDL_GetError());
    }
    if (!managed && !IsFullScreen() && windowedSize.x > 0) {
        SDL_SetWindowSize(window, windowedSize.x, windowedSize.y);
        SDL_SetWindowPosition(window, windowedPlace.x, windowedPlace.y);
    }
    Preferences::SetInt(kFullScreenKey, IsFullScreen() ? 1 : 0);
    Preferences::Save();
    FitScreen();
}

bool Window::IsFullScreen() const {
    return (SDL_GetWindowFlags(context->Window()) & SDL_WINDOW_FULLSCREEN) != 0;
}

bool Window::SwitchesFullScreen(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN) return false;
    const SDL_Keysym& key = event.key.keysym;
    const bool altEnter = (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) && (key.mod & KMOD_ALT) != 0;
    if (key.sym != SDLK_F11 && !altEnter) return false;
    if (event.key.repeat == 0) SetFullScreen(!IsFullScreen());
    return true;
}

void Window::Present() const {
    SDL_GL_SwapWindow(context->Window());
}

void Window::TakeEvents() {
    std::vector<SDL_Event> events;
    for (SDL_Event event; SDL_PollEvent(&event);) events.push_back(event);
    FitScreen();

    // Links come before the focus that returns with them: they know how a payment ended, and focus can only guess.
    if (link.DeliverMessages()) SDL_RaiseWindow(context->Window());

    for (const SDL_Event& event : events) {
        // Alt+Enter is not an Enter for the game, which would press what has the focus.
        if (SwitchesFullScreen(event)) continue;
        input->Translate(event);
        if (event.type == SDL_QUIT) application.Quit();
        if (event.type == SDL_WINDOWEVENT) ApplyWindowEvent(application, event.window.event);
    }
    input->FinishEvents();
}

void Window::FitScreen() {
    glm::ivec2 points;
    glm::ivec2 pixels;
    SDL_GetWindowSize(context->Window(), &points.x, &points.y);
    SDL_GL_GetDrawableSize(context->Window(), &pixels.x, &pixels.y);
    Screen::SetSize(pixels.x, pixels.y);
    input->pixelsPerPoint = Screen::Size() / Vector2(glm::max(points, 1));
}

}  // namespace Engine
