/// Text broken into lines and placed, and the painting of it. The origin is the block's top left corner, and y is up,
/// so lines lie at negative heights.
#pragma once

#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/Geometry.h"
#include "engine/ui/text/Fonts.h"

namespace Engine {

class DrawList;

inline constexpr float kUnbounded = std::numeric_limits<float>::infinity();

struct TextStyle {
    float size = 28;
    EWeight weight = EWeight::Regular;
    bool italic = false;
    bool uppercase = false;
    /// Whether <color=#RRGGBB>, <size=36>, <b> and <i> are tags. Anything else in angle brackets is always text.
    bool rich = false;
    /// Extra room after each character, in hundredths of the size.
    float spacing = 0;
    /// A factor on the distance between lines.
    float lineSpacing = 1;
    /// Where shorter lines lie within the longest: 0 left, 0.5 centred, 1 right.
    float justify = 0;
};

/// One for each character, spaces and line breaks included.
struct TextGlyph {
    char32_t character = 0;
    const Font* font = nullptr;
    float size = 0;
    /// From a tag.
    std::optional<Color> color;
    /// The pen, on the baseline.
    Vector2 position;
    float advance = 0;
};

struct TextLine {
    std::size_t first = 0;
    std::size_t count = 0;
    float top = 0;
    float baseline = 0;
    float bottom = 0;
    float width = 0;
};

struct TextLayout {
    std::vector<TextGlyph> glyphs;
    /// None for an empty text.
    std::vector<TextLine> lines;
    Vector2 size;
};

struct TextLimits {
    /// Lines break at spaces to stay within it, and inside a word that is too long by itself.
    float wrapWidth = kUnbounded;
    /// What does not fit in this is cut off, with an ellipsis. The first line always stays.
    Vector2 cutSize{kUnbounded};
};

TextLayout LayOutText(std::string_view text, const TextStyle& style, const TextLimits& limits = {});

struct TextPaint {
    /// From the layout's space to the list's.
    Affine transform;
    Color color = kWhite;
    /// Multiplies every colour, a tag's too.
    Color tint = kWhite;
    Color outline = kClear;
    /// In the layout's units.
    float outlineWidth = 2;
    /// How finely glyphs are rasterised.
    float pixelsPerUnit = 1;
    /// Whether the list's space is pixels, so that upright text can be laid on their grid.
    bool onScreen = true;
};

void PaintText(DrawList& list, const TextLayout& layout, const TextPaint& paint);

}  // namespace Engine
