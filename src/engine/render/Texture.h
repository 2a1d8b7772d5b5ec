/// Pixels to draw with. They live in main memory; the graphics device copies them when they are first drawn and
/// whenever they change, so textures can be made and filled in a run that never draws. A picture from a file is
/// decoded off the frame when it is first drawn, no larger than it is drawn, and draws nothing until then.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/PictureFile.h"

namespace Engine {

class PictureJob;

enum class ETextureFormat {
    /// Four bytes a pixel, straight alpha.
    Rgba,
    /// One byte a pixel: white, with that alpha. For glyphs.
    Coverage,
};

class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// Transparent, to be filled by `Write`.
    static std::shared_ptr<Texture> Create(int width, int height, ETextureFormat format);
    /// The contents of a PNG, JPEG or WebP file, decoded when first needed. Throws if it is none of these, saying what
    /// it is instead when that is known: "a KTX2 image, not a PNG, JPEG or WebP image". An SVG is refused in words that
    /// say the build bakes it. `name` is for the log.
    /// One whose header says it is too large is refused, in the log when it is first drawn, and draws nothing. It
    /// touches nothing of the run, so a model may be read on another thread.
    static std::shared_ptr<Texture> FromFile(std::string bytes, std::string name);
    /// The texture made from the same file, if one that was given here still lives; otherwise this one, which a later
    /// texture of that file is then given for. So one file named many times is decoded once.
    static std::shared_ptr<Texture> SameAsBefore(std::shared_ptr<Texture> texture);

    /// The longest side that a picture drawn in the world is decoded to.
    static constexpr int kLongestTextureSide = 2048;

    /// For a texture made by `Create`. Replaces a rectangle, which must lie inside, with tightly packed rows.
    void Write(int x, int y, int width, int height, std::span<const std::uint8_t> bytes);

    /// In pixels: what the file declares. Zero for a file that is refused, which is logged.
    Vector2 Size() const;
    /// Has a picture decoded finely enough to be drawn this large, but no larger than its own size. Until this is
    /// asked, one is decoded to fit `kLongestTextureSide`.
    void SharpenFor(Vector2 drawnSize) const;
    /// What has been decoded so far. Asking starts a picture's decoding; it has no pixels until that is done.
    const Pixels& GetPixels() const;
    /// Of a picture's pixels: each half the size of the one before, down to one pixel. Empty when it has no pixels, or
    /// for a texture made by `Create`.
    const std::vector<Pixels>& Mipmaps() const { return mipmaps; }
    /// Waits for the picture to be decoded: for the window's icon, tools and tests, never inside a frame.
    const Pixels& AwaitPixels() const;
    /// Why a picture from a file has no pixels, once that is known; empty otherwise.
    const std::string& Refusal() const { return refusal; }
    /// For the graphics device, once it has its copy. A bitmap lets go of its pixels, and decodes them again if asked.
    void ShedPixels() const;
    /// Whether it is a picture with nothing to see through.
    bool IsOpaque() const;
    ETextureFormat Format() const { return format; }
    const std::string& Name() const { return name; }
    /// Whether it is a picture, which may be drawn much smaller than it is, and not an atlas.
    bool WantsMipmaps() const { return !name.empty(); }
    /// Rises with each change of the pixels.
    int Revision() const;

private:
    /// Asks for a picture's pixels at this size, unless they are being decoded at it already.
    void RequestBitmap(glm::ivec2 most) const;
    /// Takes the pixels of a decoding that has finished.
    void TakeDecoded() const;
    void Refuse(std::string reason) const;
    /// Logs the refusal, once.
    void TellRefusal() const;

    ETextureFormat format = ETextureFormat::Rgba;
    std::string name;
    std::shared_ptr<const std::string> file;
    PictureFile::Header header;
    mutable std::shared_ptr<PictureJob> decoding;
    /// The size of the pixels that it has or is decoding; zero before the first request.
    mutable glm::ivec2 decodedSize{0};
    mutable std::string refusal;
    mutable bool refusalTold = false;
    mutable Pixels pixels;
    mutable std::vector<Pixels> mipmaps;
    mutable Vector2 size{0};
    mutable bool shed = false;
    mutable bool opaque = false;
    mutable int revision = 0;
};

}  // namespace Engine
