/// An SDL window with an OpenGL ES 3.0 context, which is current for as long as this lives.
#pragma once

#include <string>

struct SDL_Window;

namespace Engine {

class GlContext {
public:
    /// Draws without any display. Throws `std::runtime_error` with a one-line reason, as does the other constructor.
    GlContext();
    /// A window on the desktop, hidden at first. It is multisampled unless the renderer is a software one.
    GlContext(const std::string& title, int width, int height);
    GlContext(const GlContext&) = delete;
    ~GlContext();

    static bool AnyIsCurrent();
    SDL_Window* Window() const { return window; }

private:
    bool Open(const std::string& title, int width, int height, int samples);
    void Close();
    [[noreturn]] void Fail(const std::string& problem);

    SDL_Window* window = nullptr;
    void* context = nullptr;
};

}  // namespace Engine
