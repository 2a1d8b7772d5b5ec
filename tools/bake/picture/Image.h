// A picture in memory, and its way into a file.
#pragma once

#include <string>
#include <vector>

#include "bake/core/Colour.h"

namespace Bake {

/// Rows from the top down. Unlike a `Colour`, a pixel's light is multiplied by its opacity, so that pixels can be
/// averaged.
struct Image {
    Image(int width, int height)
        : width(width), height(height), pixels(static_cast<size_t>(width) * height, glm::vec4(0)) {}

    glm::vec4& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const glm::vec4& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    /// Each pixel is the mean of a square of `factor` by `factor`.
    Image Shrunk(int factor) const;
    /// Close to a Gaussian blur that reaches twice `radius`.
    Image Blurred(int radius) const;
    std::string ToPng() const;
    /// Without the opacity.
    std::string ToJpeg() const;

    int width;
    int height;
    std::vector<glm::vec4> pixels;
};

inline glm::vec4 ToPixel(Colour colour) {
    return colour * glm::vec4(colour.a, colour.a, colour.a, 1);
}
inline glm::vec4 Over(glm::vec4 front, glm::vec4 back) {
    return front + back * (1 - front.a);
}

}  // namespace Bake
