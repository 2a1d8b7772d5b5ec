/// A picture to draw into and read back, in place of a window.
#pragma once

#include "engine/render/Texture.h"
#include "engine/render/gl/GlObject.h"

namespace Engine {

class CaptureTarget {
public:
    /// Directs drawing here.
    void Begin(int newWidth, int newHeight, bool newSmooth);
    /// Directs drawing back to the window.
    Pixels Finish();

private:
    void Allocate();

    int width = 0;
    int height = 0;
    bool smooth = false;
    GlFramebuffer drawn;
    GlRenderbuffer drawnColor;
    GlRenderbuffer drawnDepth;
    /// Multisampled pixels cannot be read; they are averaged into this first.
    GlFramebuffer resolved;
    GlRenderbuffer resolvedColor;
};

}  // namespace Engine
