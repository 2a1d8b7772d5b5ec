/// The game's window on the desktop, and the loop that runs the application's frames in it.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Math.h"

union SDL_Event;

namespace Engine {

class Application;
class GlContext;
class InstanceLink;
class SdlInput;

class Window {
public:
    /// Throws `std::runtime_error`, with a one-line reason, where there is no display or no OpenGL ES 3.0.
    Window(Application& application, InstanceLink& link);
    Window(const Window&) = delete;
    ~Window();

    /// In points, for a display whose usable area is that large: four fifths of it in the shape of 1280 x 720, and
    /// never less than that size where the display has room for it.
    static glm::ivec2 FirstSize(glm::ivec2 usable);

    /// `address` is an image's. One that cannot be loaded is logged, and the desktop keeps its own icon.
    void SetIcon(std::string_view address);

    /// Until the window is closed or the game quits; then delivers quit. While it is minimised the application is
    /// paused and no frame runs, as on a phone. It starts on the whole screen if the player left it so.
    void Run();
    /// The whole screen, without the desktop's frame, or a window on it. F11 and Alt+Enter switch, and the choice is
    /// kept in the preferences for the next start.
    void SetFullScreen(bool on);
    bool IsFullScreen() const;
    /// Shows the frame that was last drawn.
    void Present() const;

private:
    void TakeEvents();
    /// F11 and Alt+Enter, which the game never sees.
    bool SwitchesFullScreen(const SDL_Event& event);
    void FitScreen();

    Application& application;
    InstanceLink& link;
    std::unique_ptr<GlContext> context;
    std::unique_ptr<SdlInput> input;
    /// Before it went to the whole screen, in points.
    glm::ivec2 windowedPlace{0};
    glm::ivec2 windowedSize{0};
};

}  // namespace Engine
