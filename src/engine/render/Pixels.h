/// A picture in main memory.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// Rows run from the top down, as texture coordinates do.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;

    /// For four bytes a pixel.
    Color At(int x, int y) const;
};

}  // namespace Engine
