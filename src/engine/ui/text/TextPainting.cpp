/*
 * Turns placed glyphs into textured quads and hands them to the draw list in batches, one for each
 * stretch of glyphs on the same atlas page. Upright, unscaled text on screen is laid on the pixel
 * grid to stay sharp; all other text goes through the full transform. The final flush is needed,
 * as the last batch is otherwise never sent.
 */
#include <cmath>

#include "engine/core/Shared.h"
#include "engine/render/DrawList.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/TextLayout.h"

namespace Engine {
namespace {

constexpr float kSteps = GlyphAtlas::kStepsPerPixel;
// Larger glyphs are rasterised at this size and stretched.
constexpr float kLargestRaster = 256;
/// Below this size, rounding each glyph to a whole pixel would space the letters unevenly.
constexpr float kLargestShifted = 32;

/// One pass over a text: its outline, or its letters.
class GlyphRun {
public:
    GlyphRun(DrawList& list, const TextPaint& paint) : list(list), paint(paint) {
        const Affine& transform = paint.transform;
        const auto isUnscaled = [&](float scale) { return std::abs(scale / paint.pixelsPerUnit - 1) < 0.001f; };
        // Text that is mirrored, or scaled by anything but the pixel density, fails this test and
        // is not snapped.
        onGrid = paint.onScreen && isUnscaled(transform.xAxis.x) && isUnscaled(transform.yAxis.y);
    }

    void Add(const TextGlyph& glyph, Color color, float swell) {
        if (glyph.character <= U' ' || glyph.size <= 0) return;
        const float wantedSize = glyph.size * paint.pixelsPerUnit;
        const float pixelSize = Clamp(wantedSize, 1.0f, kLargestRaster);
        // At size 400 and 2 pixels per unit, 800 pixels are wanted and 256 are made, so each
        // raster pixel covers 400 / 256 = 1.5625 units.
        const float unitsPerPixel = glyph.size / pixelSize;
        GlyphKey key{glyph.font, glyph.character, RoundToInt(pixelSize * kSteps)};
        // Rounded up, so that even a very thin outline keeps at least a quarter of a pixel.
        key.swell = CeilToInt(std::min(swell, glyph.size) / unitsPerPixel * kSteps);

        Affine place = paint.transform * Affine{{unitsPerPixel, 0}, {0, unitsPerPixel}, glyph.position};
        // A clamped glyph no longer matches the screen pixel for pixel, so snapping would not
        // sharpen it.
        if (onGrid && pixelSize == wantedSize) {
            const Vector2 pen = place.origin;
            const bool shifted = pixelSize < kLargestShifted;
            place = {.origin = {shifted ? std::floor(pen.x) : std::round(pen.x), std::round(pen.y)}};
            // The part lost by rounding down goes into the raster instead. A pen at 10.6 gives
            // origin 10 and shift 2, which draws the glyph at 10.5.
            if (shifted) key.shift = FloorToInt((pen.x - place.origin.x) * kSteps);
        }
        AddQuad(atlas.Find(key), place, Pack(color * paint.tint));
    }

    void Flush() {
        if (!indices.empty()) list.Add(texture, vertices, indices);
        vertices.clear();
        indices.clear();
    }

private:
    void AddQuad(const AtlasGlyph& glyph, const Affine& place, PackedColor color) {
        if (!glyph.texture) return;
        // The waiting quads belong to the old page, so they must go out before the texture
        // changes.
        if (glyph.texture != texture) Flush();
        texture = glyph.texture;

        const auto first = static_cast<std::uint32_t>(vertices.size());
        for (const Vector2& corner : {Vector2(0, 1), Vector2(1, 1), Vector2(1, 0), Vector2(0, 0)}) {
            // Corners run from the top left clockwise with y up, while the texture's y runs down,
            // hence the flip.
            vertices.push_back(
                {Vector3(place(glyph.quad.At(corner)), 0), glyph.uv.At({corner.x, 1 - corner.y}), color});
        }
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }

    DrawList& list;
    const TextPaint& paint;
    GlyphAtlas& atlas = Shared<GlyphAtlas>();
    bool onGrid = false;
    const Texture* texture = nullptr;
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
};

}  // namespace

void PaintText(DrawList& list, const TextLayout& layout, const TextPaint& paint) {
    GlyphRun run(list, paint);
    if (paint.outline.a > 0 && paint.outlineWidth > 0) {
        // Scaled by the text's own alpha, so that the outline fades along with the letters.
        const Color outline = paint.outline.WithAlpha(paint.outline.a * paint.color.a);
        // The whole outline comes before any letter, or one glyph's outline would cover the letter
        // before it.
        for (const TextGlyph& glyph : layout.glyphs) run.Add(glyph, outline, paint.outlineWidth);
    }
    for (const TextGlyph& glyph : layout.glyphs) {
        run.Add(glyph, glyph.color ? glyph.color->WithAlpha(glyph.color->a * paint.color.a) : paint.color, 0);
    }
    run.Flush();
}

}  // namespace Engine
