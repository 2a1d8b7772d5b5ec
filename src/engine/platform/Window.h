/// The game's window on the desktop, and the loop that runs the application's frames in it.
#pragma once

#include <memory>
#include <string_view>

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

    /// `address` is an image's. One that cannot be loaded is logged, and the desktop keeps its own icon.
    void SetIcon(std::string_view address);

    /// Until the window is closed or the game quits; then delivers quit. While it is minimised the application is
    /// paused and no frame runs, as on a phone.
    void Run();
    /// Shows the frame that was last drawn.
    void Present() const;

private:
    void TakeEvents();
    void FitScreen();

    Application& application;
    InstanceLink& link;
    std::unique_ptr<GlContext> context;
    std::unique_ptr<SdlInput> input;
};

}  // namespace Engine
