// Draws faces without a graphics card, in a studio light.
#pragma once

#include "bake/model/Model.h"
#include "bake/picture/Image.h"

namespace Bake {

struct Drawing {
    Image colour;
    /// Only what glows and is not hidden.
    Image glow;
};

/// What is in the picture: its middle and its height, in the faces' own units.
struct Frame {
    glm::vec2 centre{0};
    float height = 1;
};

/// Looks along +Z without perspective, +X to the right. Edges are smoothed.
Drawing Draw(const Faces& faces, const Frame& frame, int width, int height);

}  // namespace Bake
