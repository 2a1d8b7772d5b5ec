/// The glyphs that have been drawn so far, packed into a few textures. Use it as `Shared<GlyphAtlas>()`.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/ui/Geometry.h"

namespace Engine {

class Font;
class Texture;
struct GlyphImage;

/// Measures are in quarters of a pixel.
struct GlyphKey {
    const Font* font = nullptr;
    char32_t character = 0;
    int size = 0;
    int shift = 0;
    int swell = 0;

    bool operator==(const GlyphKey&) const = default;
};

struct AtlasGlyph {
    /// Null for a glyph without ink. It lasts until a later frame asks for a glyph.
    const Texture* texture = nullptr;
    /// In pixels, from the pen.
    Area quad;
    /// `min` is the top left corner.
    Area uv;
};

class GlyphAtlas {
public:
    static constexpr int kStepsPerPixel = 4;

    const AtlasGlyph& Find(const GlyphKey& key);

private:
    struct KeyHash {
        std::size_t operator()(const GlyphKey& key) const;
    };

    void StartOverIfCrowded();
    AtlasGlyph Store(const GlyphImage& image);

    std::unordered_map<GlyphKey, AtlasGlyph, KeyHash> glyphs;
    std::vector<std::shared_ptr<Texture>> pages;
    /// The next free place on the last page, which fills shelf by shelf.
    glm::ivec2 pen;
    int shelfHeight = 0;
    std::int64_t lastFrame = -1;
};

}  // namespace Engine
