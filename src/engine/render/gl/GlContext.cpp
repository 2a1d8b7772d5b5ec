#include "engine/render/gl/GlContext.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "engine/core/Text.h"

namespace Engine {
namespace {

constexpr int kSamples = 4;
constexpr const char* kNoDisplay = "There is no display to open a window on";
constexpr const char* kNoContext = "OpenGL ES 3.0 is not available";

bool IsSoftwareRenderer() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return Text::Contains(name, "llvmpipe") || Text::Contains(name, "softpipe");
}

/// Shrinks the first size, keeping its shape, to what the desktop leaves free: a window larger than the screen would
/// lose its edges where no window manager moves it.
void FitToDisplay(int& width, int& height) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    const double scale = std::min({1.0, static_cast<double>(usable.w) / width, static_cast<double>(usable.h) / height});
    width = std::max(1, static_cast<int>(width * scale));
    height = std::max(1, static_cast<int>(height * scale));
}

}  // namespace

GlContext::GlContext() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started || !Open({}, 1, 1, 0)) Fail(kNoContext);
}

GlContext::GlContext(const std::string& title, int width, int height) {
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Asked first, because the libraries that SDL would try print complaints of their own.
    const bool named = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
    // Where only X is named and it does not answer, SDL would go on to Wayland, whose library complains as well.
    if (SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (!named || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail(kNoDisplay);
    // Without a display SDL settles for a driver that shows nothing.
    if (const std::string_view driver = SDL_GetCurrentVideoDriver(); driver == "offscreen" || driver == "dummy") {
        SDL_ClearError();
        Fail(kNoDisplay);
    }
    FitToDisplay(width, height);
    if (Open(title, width, height, kSamples) && !IsSoftwareRenderer()) return;
    Close();
    if (!Open(title, width, height, 0)) Fail(kNoContext);
}

GlContext::~GlContext() {
    Close();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool GlContext::AnyIsCurrent() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_GL_GetCurrentContext() != nullptr;
}

bool GlContext::Open(const std::string& title, int width, int height, int samples) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window) context = SDL_GL_CreateContext(window);
    return context != nullptr;
}

void GlContext::Close() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    context = nullptr;
    window = nullptr;
}

void GlContext::Fail(const std::string& problem) {
    const std::string detail = SDL_GetError();
    Close();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(detail.empty() ? problem : problem + ": " + detail);
}

}  // namespace Engine
