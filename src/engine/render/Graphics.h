/// Draws the scene: each camera in turn, and then the interface. Use it as `Shared<Graphics>()`. Nothing touches
/// OpenGL until the first picture is asked for.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace Engine {

class Camera;
class CaptureTarget;
class DrawList;
class FrameDrawer;
class GlContext;

/// Something that paints flat triangles each time a frame is drawn: the interface.
class Painter {
public:
    /// Over what the camera has drawn, in world coordinates.
    virtual void PaintWorld(const Camera& camera, DrawList& list) = 0;
    /// Over all cameras, in pixels.
    virtual void PaintScreen(DrawList& list) = 0;

protected:
    ~Painter() = default;
};

struct FrameStatistics {
    int drawCalls = 0;
    int triangles = 0;
    /// Of pictures copied to the graphics device.
    std::size_t copiedBytes = 0;
};

class Graphics {
public:
    Graphics();
    ~Graphics();

    /// The painter must last for as long as frames are drawn.
    void AddPainter(Painter& painter) { painters.push_back(&painter); }

    /// Draws the scene as it stands, at the screen's size and without a window. Throws where there is no OpenGL ES 3.0.
    Pixels Capture();
    /// Draws frames until every picture that they ask for is decoded and on the device, and gives the last: for
    /// screenshots and tests, since a game's frame never waits for a picture.
    Pixels CaptureSettled();
    /// Settled. Throws when the file cannot be written.
    void SaveScreenshot(const std::string& pngPath);
    /// Draws into whatever the current context has bound: for the window.
    void Draw();
    /// Frees what the graphics device holds; for a window, before it drops its context.
    void ReleaseDevice();

    const FrameStatistics& LastFrame() const { return statistics; }

    /// Multisampling in captures.
    bool smoothCaptures = true;

private:
    std::vector<Painter*> painters;
    /// Only where there is no window.
    std::unique_ptr<GlContext> ownContext;
    std::unique_ptr<CaptureTarget> target;
    std::unique_ptr<FrameDrawer> drawer;
    FrameStatistics statistics;
};

}  // namespace Engine
