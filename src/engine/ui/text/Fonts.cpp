/*
 * Loads typefaces through FreeType on first use, measures their characters and rasterises single
 * glyphs. A shared library object keeps one font for each weight and slant; each font caches its
 * advances in ems, so one cached value serves every size. Measuring and rasterising take the
 * font's lock, because a FreeType face holds its current size and glyph as state that each call
 * changes.
 */
#include "engine/ui/text/Fonts.h"

#include <algorithm>
#include <map>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "engine/core/Text.h"
#include "engine/ui/Theme.h"

namespace Engine {
namespace {

/// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels) {
    // For example, 12.5 pixels become 800.
    return RoundToInt(pixels * 64);
}

class FontLibrary {
public:
    FontLibrary() { FT_Init_FreeType(&library); }
    FontLibrary(const FontLibrary&) = delete;
    /// This closes the faces too.
    ~FontLibrary() { FT_Done_FreeType(library); }

    const Font& Face(EWeight weight, bool italic) {
        const auto found = fonts.find({weight, italic});
        if (found != fonts.end()) return found->second;
        Theme& theme = Shared<Theme>();
        const std::string path = theme.fontFolder + "/" + theme.fonts[EnumName(weight)][italic ? 1 : 0];
        // The font is built in place because its mutex can be neither copied nor moved. Map
        // entries stay where they are, so the reference remains good as others are added.
        return fonts.try_emplace({weight, italic}, library, path).first->second;
    }

private:
    FT_Library library = nullptr;
    std::map<std::pair<EWeight, bool>, Font> fonts;
};

// Replaces the glyph by its outer border, widened by the given pixels. If no stroker can be made,
// the glyph stays as it was.
void Swell(FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(glyph->library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, ToFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
    FT_Stroker_Done(stroker);
}

GlyphImage ImageOf(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& bitmap = glyph.bitmap;
    GlyphImage image{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), glyph.left, glyph.top};
    for (std::ptrdiff_t row = 0; row < image.height; ++row) {
        // Rows are copied one by one because the pitch, the distance between them in bytes, may
        // exceed the width.
        const unsigned char* start = bitmap.buffer + row * bitmap.pitch;
        image.coverage.insert(image.coverage.end(), start, start + image.width);
    }
    return image;
}

}  // namespace

Font::Font(FT_LibraryRec_* library, const std::string& path) {
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
        // With no face, the default ascent and descent remain, so lines in this font still have a
        // height.
        face = nullptr;
        Log::Error("Cannot read the font {}", path);
        return;
    }
    ascent = static_cast<float>(face->ascender) / face->units_per_EM;
    // FreeType gives the descender as negative below the baseline, hence the sign.
    descent = static_cast<float>(-face->descender) / face->units_per_EM;
}

float Font::Advance(char32_t character) const {
    const std::scoped_lock guard(lock);
    const auto [entry, isNew] = advances.try_emplace(character);
    if (isNew) entry->second = ReadAdvance(character);
    return entry->second;
}

// The caller must hold the lock; taking it again here would deadlock.
float Font::ReadAdvance(char32_t character) const {
    // A tab is as wide as one space. Other control characters, line breaks among them, have no
    // width.
    if (character == U'\t') character = U' ';
    FT_Fixed units = 0;
    if (!face || character < U' ') return 0;
    // Unscaled advances come in font units, whatever size was last set for rasterising. With 2048
    // units to the em, 1024 give 0.5.
    FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &units);
    return static_cast<float>(units) / face->units_per_EM;
}

float Font::Width(std::string_view text) const {
    float width = 0;
    for (const char32_t character : Text::Decode(text)) width += Advance(character);
    return width;
}

GlyphImage Font::Rasterize(char32_t character, float pixelSize, float shift, float swell) const {
    const std::scoped_lock guard(lock);
    // A width of zero follows the height, and a resolution of zero means 72 dpi, at which a point
    // is a pixel.
    if (!face || character <= U' ' || FT_Set_Char_Size(face, 0, ToFixed(pixelSize), 0, 0) != 0) return {};
    // Light hinting sharpens stems up and down only, so the unhinted advances still hold.
    if (FT_Load_Char(face, character, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return {};
    // The outline has to move before it is rendered, as a finished bitmap could not be shifted by
    // part of a pixel.
    FT_Outline_Translate(&face->glyph->outline, ToFixed(shift), 0);

    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) return {};
    if (swell > 0) Swell(glyph, swell);
    const bool rendered = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0;
    GlyphImage image = rendered ? ImageOf(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphImage{};
    // Rendering swaps the outline for a bitmap only on success, so this frees whichever of the two
    // is left.
    FT_Done_Glyph(glyph);
    return image;
}

const Font& Fonts::Face(EWeight weight, bool italic) {
    return Shared<FontLibrary>().Face(weight, italic);
}

}  // namespace Engine
