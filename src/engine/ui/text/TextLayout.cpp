/*
 * Breaks styled glyphs into lines, shortens what exceeds the cut size, and places each glyph.
 * Lines are taken one at a time from the front of the remaining glyphs and stacked downwards.
 * Horizontal placement has to wait until the end, because justifying needs the width of the
 * longest line.
 */
#include "engine/ui/text/TextLayout.h"

#include <span>

#include "engine/ui/text/StyledText.h"

namespace Engine {
namespace {

using Glyphs = std::span<const TextGlyph>;

/// Text that was measured must fit in exactly its measure, whatever the rounding on the way.
constexpr float kTolerance = 0.05f;
constexpr char32_t kEllipsis = U'…';

bool IsGap(const TextGlyph& glyph) {
    return glyph.character <= U' ';
}

Glyphs WithoutTrailingGaps(Glyphs line) {
    while (!line.empty() && IsGap(line.back())) line = line.first(line.size() - 1);
    return line;
}

// Spaces at the end do not count, so they neither shift a centred line nor cause it to be cut.
float WidthOf(Glyphs line) {
    float width = 0;
    for (const TextGlyph& glyph : WithoutTrailingGaps(line)) width += glyph.advance;
    return width;
}

/// At least one glyph. The spaces or the line break that end a line belong to it.
Glyphs FirstLine(Glyphs text, float maxWidth) {
    float width = 0;
    std::size_t lastBreak = 0;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const TextGlyph& glyph = text[index];
        if (glyph.character == U'\n') return text.first(index + 1);
        width += glyph.advance;
        if (IsGap(glyph)) {
            // A gap never starts a new line itself, so spaces may hang over the edge. With glyphs
            // 10 wide and a limit of 35, "ab cd" overflows at the c and breaks after the space.
            lastBreak = index + 1;
        } else if (index > 0 && width > maxWidth + kTolerance) {
            return text.first(lastBreak > 0 ? lastBreak : index);
        }
    }
    return text;
}

// The largest ascent and the largest descent may come from different glyphs. Gaps count as well,
// so a line holding only a line break still has a height.
TextLine MeasureLine(Glyphs line, float top) {
    float ascent = 0;
    float descent = 0;
    for (const TextGlyph& glyph : line) {
        ascent = std::max(ascent, glyph.font->Ascent() * glyph.size);
        descent = std::max(descent, glyph.font->Descent() * glyph.size);
    }
    return {.top = top, .baseline = top - ascent, .bottom = top - ascent - descent};
}

void AppendShortened(std::vector<TextGlyph>& glyphs, Glyphs line, float maxWidth) {
    // The ellipsis takes the font, size and colour of the line's last glyph.
    TextGlyph ellipsis = line.back();
    ellipsis.character = kEllipsis;
    ellipsis.advance = ellipsis.font->Advance(kEllipsis) * ellipsis.size;

    std::size_t count = 0;
    // Room for the ellipsis is set aside first. With a limit of 50, an ellipsis of 12 and glyphs
    // of 10, three glyphs stay, as a fourth would make 52. The ellipsis is added even where
    // nothing else fits.
    for (float width = ellipsis.advance; count < line.size() && (width += line[count].advance) <= maxWidth;) ++count;
    const Glyphs kept = WithoutTrailingGaps(line.first(count));
    glyphs.insert(glyphs.end(), kept.begin(), kept.end());
    glyphs.push_back(ellipsis);
}

void PlaceGlyphs(TextLayout& layout, float justify) {
    for (const TextLine& line : layout.lines) {
        // A line of 60 in a block of 100 starts at 20 when centred.
        float pen = (layout.size.x - line.width) * justify;
        for (TextGlyph& glyph : std::span(layout.glyphs).subspan(line.first, line.count)) {
            glyph.position = {pen, line.baseline};
            pen += glyph.advance;
        }
    }
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, const TextLimits& limits) {
    const std::vector<TextGlyph> styled = StyleText(text, style);
    TextLayout layout;
    layout.glyphs.reserve(styled.size());
    const bool cutsBelow = limits.cutSize.y != kUnbounded;

    float top = 0;
    for (Glyphs rest = styled; !rest.empty();) {
        const Glyphs glyphs = FirstLine(rest, limits.wrapWidth);
        rest = rest.subspan(glyphs.size());
        TextLine line = MeasureLine(glyphs, top);
        // The spacing factor changes only where the next line starts; this line's own box stays as
        // measured.
        top -= (line.top - line.bottom) * style.lineSpacing;

        const bool dropsRest =
            cutsBelow && !rest.empty() &&
            -MeasureLine(FirstLine(rest, limits.wrapWidth), top).bottom > limits.cutSize.y + kTolerance;
        line.first = layout.glyphs.size();
        if (dropsRest || WidthOf(glyphs) > limits.cutSize.x + kTolerance) {
            AppendShortened(layout.glyphs, glyphs, limits.cutSize.x);
        } else {
            layout.glyphs.insert(layout.glyphs.end(), glyphs.begin(), glyphs.end());
        }
        line.count = layout.glyphs.size() - line.first;
        // Measured again from the output, because shortening may have changed the line.
        line.width = WidthOf(Glyphs(layout.glyphs).subspan(line.first));
        layout.size = {std::max(layout.size.x, line.width), -line.bottom};
        layout.lines.push_back(line);
        if (dropsRest) break;
    }
    PlaceGlyphs(layout, style.justify);
    return layout;
}

}  // namespace Engine
