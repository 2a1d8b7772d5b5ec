/// Whether an SVG file declares a size that its rasteriser will see. The rasteriser parses any text, cut short or
/// not, and keeps what it has parsed without freeing it when it finds no size; so a file is only handed to it once
/// this has read the same `<svg>` elements the same way and found a width and a height above zero.
#pragma once

#include <string_view>

namespace Engine {

bool SvgDeclaresItsSize(std::string_view file);

}  // namespace Engine
