/*
 * Draws a picture off screen and returns it as RGBA bytes, top row first. Begin binds the
 * framebuffer, the caller draws, and Finish reads the result and unbinds it, so the two are called
 * in pairs. Storage is kept from one picture to the next and replaced only when the size or the
 * smoothing changes.
 */
#include "engine/render/gl/CaptureTarget.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

void CaptureTarget::Begin(int newWidth, int newHeight, bool newSmooth) {
    if (newWidth != width || newHeight != height || newSmooth != smooth) {
        width = newWidth;
        height = newHeight;
        smooth = newSmooth;
        Allocate();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, drawn);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("A picture of this size cannot be drawn");
    }
}

void CaptureTarget::Allocate() {
    const auto attach = [&](GLuint framebuffer, GLenum slot, GLuint buffer, GLenum format, int samples) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, slot, GL_RENDERBUFFER, buffer);
    };
    // Colour and depth must have the same number of samples, or the framebuffer is incomplete and
    // Begin throws.
    const int samples = smooth ? 4 : 0;
    attach(drawn, GL_COLOR_ATTACHMENT0, drawnColor, GL_RGBA8, samples);
    attach(drawn, GL_DEPTH_ATTACHMENT, drawnDepth, GL_DEPTH_COMPONENT24, samples);
    if (smooth) attach(resolved, GL_COLOR_ATTACHMENT0, resolvedColor, GL_RGBA8, 0);
}

Pixels CaptureTarget::Finish() {
    if (smooth) {
        // Only the draw binding moves. The read binding is still the framebuffer that Begin bound,
        // so the blit averages from it into the resolved one.
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved);
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved);
    }
    const std::size_t rowBytes = std::size_t{4} * width;
    Pixels pixels{width, height, std::vector<std::uint8_t>(rowBytes * height)};
    std::uint8_t* bytes = pixels.bytes.data();
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bytes);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    // OpenGL's rows run from the bottom up.
    for (int row = 0; row < height / 2; ++row) {
        // Of 5 rows, 0 swaps with 4 and 1 with 3, while the middle one stays.
        std::swap_ranges(bytes + row * rowBytes, bytes + (row + 1) * rowBytes, bytes + (height - 1 - row) * rowBytes);
    }
    return pixels;
}

}  // namespace Engine
