/*
 * Rasterises each distinct glyph once and packs it into square texture pages, in shelves from left
 * to right. A lookup first discards everything if too many pages have gathered, then returns the
 * stored entry or makes it. Glyphs without ink are remembered too, with no texture, so they are
 * not rasterised again.
 */
#include "engine/ui/text/GlyphAtlas.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/ui/text/Fonts.h"

namespace Engine {
namespace {

constexpr int kPageSize = 1024;
constexpr std::size_t kPagesWorthKeeping = 4;
/// Empty pixels around each glyph, so that filtering picks up no neighbour.
constexpr int kBorder = 1;

float InPixels(int steps) {
    return static_cast<float>(steps) / GlyphAtlas::kStepsPerPixel;
}

}  // namespace

std::size_t GlyphAtlas::KeyHash::operator()(const GlyphKey& key) const {
    std::size_t hash = std::hash<const Font*>()(key.font);
    for (const int part : {static_cast<int>(key.character), key.size, key.shift, key.swell}) hash = hash * 8191 + part;
    return hash;
}

const AtlasGlyph& GlyphAtlas::Find(const GlyphKey& key) {
    // This must come before the insertion, or it could clear away the entry about to be returned.
    StartOverIfCrowded();
    const auto [entry, isNew] = glyphs.try_emplace(key);
    if (isNew) {
        entry->second =
            Store(key.font->Rasterize(key.character, InPixels(key.size), InPixels(key.shift), InPixels(key.swell)));
    }
    return entry->second;
}

// Resizing the window leaves sizes behind that nobody will draw again. A frame's own pages must outlast it.
void GlyphAtlas::StartOverIfCrowded() {
    const std::int64_t frame = Time::FrameCount();
    // The frame is recorded on every call, so only a frame's first lookup can clear the pages;
    // those handed out later in it stay alive.
    if (std::exchange(lastFrame, frame) == frame || pages.size() <= kPagesWorthKeeping) return;
    glyphs.clear();
    pages.clear();
}

AtlasGlyph GlyphAtlas::Store(const GlyphImage& image) {
    const glm::ivec2 size(image.width + 2 * kBorder, image.height + 2 * kBorder);
    // With its border, a glyph of more than 1022 pixels either way does not fit on a page and is
    // stored as blank.
    if (image.coverage.empty() || size.x > kPageSize || size.y > kPageSize) return {};

    // Starts a new shelf below the tallest glyph of this one. With the pen at (1000, 40) and a
    // shelf 30 high, a glyph 30 wide goes to (0, 70).
    if (pen.x + size.x > kPageSize) pen = {0, pen.y + std::exchange(shelfHeight, 0)};
    if (pages.empty() || pen.y + size.y > kPageSize) {
        pages.push_back(Texture::Create(kPageSize, kPageSize, ETextureFormat::Coverage));
        pen = {0, 0};
        shelfHeight = 0;
    }
    pages.back()->Write(pen.x + kBorder, pen.y + kBorder, image.width, image.height, image.coverage);

    // Here y is up from the baseline: an image 10 high with its top at 8 reaches from -2 to 8.
    const Area ink{{image.left, image.top - image.height}, {image.left + image.width, image.top}};
    const Area uv{Vector2(pen) / Vector2(kPageSize), Vector2(pen + size) / Vector2(kPageSize)};
    pen.x += size.x;
    shelfHeight = std::max(shelfHeight, size.y);
    // The quad grows by the border because the texture area includes it; otherwise the glyph would
    // be drawn slightly shrunken.
    return {pages.back().get(), ink.Grown(kBorder), uv};
}

}  // namespace Engine
