/// Reads a text's tags.
#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/text/TextLayout.h"

namespace Engine {

/// Each character with its font, size, colour and advance, but no position yet.
std::vector<TextGlyph> StyleText(std::string_view text, const TextStyle& style);

}  // namespace Engine
