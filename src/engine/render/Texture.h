/// Pixels to draw with. They live in main memory; the graphics device copies them when they are first drawn and
/// whenever they change, so textures can be made and filled in a run that never draws.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

enum class ETextureFormat {
    /// Four bytes a pixel, straight alpha.
    Rgba,
    /// One byte a pixel: white, with that alpha. For glyphs.
    Coverage,
};

/// Rows run from the top down, as texture coordinates do.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;

    /// For four bytes a pixel.
    Color At(int x, int y) const;
};

class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// Transparent, to be filled by `Write`.
    static std::shared_ptr<Texture> Create(int width, int height, ETextureFormat format);
    /// The contents of a PNG, JPEG or WebP file, decoded when first needed. Throws if it is none of these, saying
    /// what it is instead when that is known: "a KTX2 image, not a PNG, JPEG or WebP image". An SVG is refused in
    /// words that say the build bakes it. `name` is for the log.
    static std::shared_ptr<Texture> FromFile(std::string bytes, std::string name);

    /// For a texture made by `Create`. Replaces a rectangle, which must lie inside, with tightly packed rows.
    void Write(int x, int y, int width, int height, std::span<const std::uint8_t> bytes);

    /// In pixels. Zero for a file that turns out corrupt, which is logged.
    Vector2 Size() const;
    const Pixels& GetPixels() const;
    /// For the graphics device, once it has its copy. A bitmap lets go of its pixels, and decodes them again if asked.
    void ShedPixels() const;
    /// Whether it is a picture with nothing to see through.
    bool IsOpaque() const;
    ETextureFormat Format() const { return format; }
    const std::string& Name() const { return name; }
    /// Whether it is a picture, which may be drawn much smaller than it is, and not an atlas.
    bool WantsMipmaps() const { return !name.empty(); }
    /// Rises with each change of the pixels.
    int Revision() const { return revision; }

private:
    enum class EPicture { Png, Jpeg, Webp };

    void Decode() const;

    ETextureFormat format = ETextureFormat::Rgba;
    std::string name;
    EPicture kind = EPicture::Png;
    std::string file;
    mutable Pixels pixels;
    mutable Vector2 size{0};
    mutable bool shed = false;
    mutable bool opaque = false;
    mutable int revision = 0;
};

}  // namespace Engine
