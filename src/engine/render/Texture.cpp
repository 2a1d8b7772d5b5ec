/*
 * Holds pixels that are either written by the caller or decoded from a picture file. For a file,
 * FromFile reads just the header; GetPixels or SharpenFor then hands a job to PictureDecoder, and
 * the next call of GetPixels, AwaitPixels, IsOpaque or Revision after it has finished takes the
 * result. A refusal, from the header or the decoder, ends this for good. The const methods change
 * mutable state without a lock, so one texture must not be used from two threads at once.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "engine/render/PictureDecoder.h"

namespace Engine {
namespace {

/// The pictures made from files that still live, by their bytes, so that one file named twice is decoded once.
class PictureSources {
public:
    std::shared_ptr<Texture> Find(const std::string& bytes) {
        std::vector<Entry>& entries = byHash[std::hash<std::string>{}(bytes)];
        std::erase_if(entries, [](const Entry& entry) { return entry.texture.expired(); });
        for (const Entry& entry : entries) {
            const auto file = entry.file.lock();
            // The hash only narrows the search: two files may share one, so the bytes themselves
            // decide.
            if (file && *file == bytes) return entry.texture.lock();
        }
        return nullptr;
    }

    void Add(const std::shared_ptr<Texture>& texture, const std::shared_ptr<const std::string>& file) {
        byHash[std::hash<std::string>{}(*file)].push_back({texture, file});
    }

private:
    struct Entry {
        std::weak_ptr<Texture> texture;
        std::weak_ptr<const std::string> file;
    };
    std::unordered_map<std::size_t, std::vector<Entry>> byHash;
};

bool IsSolid(const Pixels& pixels) {
    for (std::size_t alpha = 3; alpha < pixels.bytes.size(); alpha += 4) {
        if (pixels.bytes[alpha] != 255) return false;
    }
    return !pixels.bytes.empty();
}

}  // namespace

Color Pixels::At(int x, int y) const {
    // The index is checked against the whole array, not the row: in a picture 10 wide, x = 10 at y
    // = 0 is the first pixel of row 1. The size_t factor keeps the product from overflowing an
    // int.
    const std::uint8_t* pixel = &bytes.at((std::size_t{1} * y * width + x) * 4);
    return Color{1.0f * pixel[0], 1.0f * pixel[1], 1.0f * pixel[2], 1.0f * pixel[3]} * (1 / 255.0f);
}

std::shared_ptr<Texture> Texture::Create(int width, int height, ETextureFormat format) {
    auto texture = std::make_shared<Texture>();
    const std::size_t pixelBytes = format == ETextureFormat::Rgba ? 4 : 1;
    texture->format = format;
    texture->pixels = {width, height, std::vector<std::uint8_t>(pixelBytes * width * height)};
    texture->size = {width, height};
    texture->revision = 1;
    return texture;
}

std::shared_ptr<Texture> Texture::FromFile(std::string bytes, std::string name) {
    PictureFile::HeaderOrRefusal read = PictureFile::ReadHeader(bytes);
    if (!read.isPicture) throw std::runtime_error(PictureFile::KindOf(bytes));
    auto texture = std::make_shared<Texture>();
    texture->file = std::make_shared<const std::string>(std::move(bytes));
    texture->name = std::move(name);
    if (read.header) {
        texture->header = *read.header;
        texture->size = {read.header->width, read.header->height};
    }
    // Told when it is first drawn, as a picture that turns out corrupt then is.
    texture->refusal = std::move(read.refusal);
    return texture;
}

std::shared_ptr<Texture> Texture::SameAsBefore(std::shared_ptr<Texture> texture) {
    if (!texture->file) return texture;
    PictureSources& sources = Shared<PictureSources>();
    if (auto same = sources.Find(*texture->file)) return same;
    sources.Add(texture, texture->file);
    return texture;
}

void Texture::Write(int x, int y, int width, int height, std::span<const std::uint8_t> bytes) {
    const std::size_t pixelBytes = format == ETextureFormat::Rgba ? 4 : 1;
    const std::size_t rowBytes = pixelBytes * width;
    if (x < 0 || y < 0 || width < 0 || height < 0 || x + width > pixels.width || y + height > pixels.height ||
        bytes.size() < rowBytes * height) {
        throw std::out_of_range("Writing outside a texture");
    }
    for (int row = 0; row < height; ++row) {
        // Source rows are tightly packed, target rows are as wide as the texture: in one 256 wide,
        // row 2 from x = 10 starts at pixel 522, which is byte 2088 in Rgba and 522 in Coverage.
        std::copy_n(bytes.data() + row * rowBytes, rowBytes,
                    pixels.bytes.data() + pixelBytes * ((y + row) * pixels.width + x));
    }
    ++revision;
}

bool Texture::IsOpaque() const {
    TakeDecoded();
    return opaque;
}

Vector2 Texture::Size() const {
    return size;
}

int Texture::Revision() const {
    TakeDecoded();
    return revision;
}

const Pixels& Texture::GetPixels() const {
    TellRefusal();
    if (file && refusal.empty()) {
        // The exchange comes first so that the flag is cleared in either case. A shed picture is
        // asked for again at the size it had.
        if (std::exchange(shed, false) || decodedSize == glm::ivec2(0)) {
            RequestBitmap(decodedSize == glm::ivec2(0) ? glm::ivec2(kLongestTextureSide) : decodedSize);
        }
        TakeDecoded();
    }
    return pixels;
}

const Pixels& Texture::AwaitPixels() const {
    GetPixels();
    if (decoding) Shared<PictureDecoder>().Finish();
    TakeDecoded();
    return pixels;
}

void Texture::ShedPixels() const {
    // Only a file can bring the pixels back, so a texture made by Create keeps its own.
    if (!file || pixels.bytes.empty() || decoding) return;
    pixels = {};
    mipmaps = {};
    shed = true;
}

void Texture::SharpenFor(Vector2 drawnSize) const {
    TellRefusal();
    if (!file || !refusal.empty()) return;
    // Not so small that it has to be decoded again as soon as it grows a little, as a popup does as it opens.
    constexpr float kLeastSide = 32;
    const glm::ivec2 wanted = glm::ceil(glm::max(drawnSize, Vector2(kLeastSide)));
    // A picture decoded 100 wide is kept when 110 would fit and decoded again for 113; being drawn
    // smaller never causes a new decoding here.
    const glm::ivec2 fitted = PictureFile::FittedSize(header.Size(), wanted);
    // A slight enlargement cannot be seen.
    if (decodedSize == glm::ivec2(0) || fitted.x > 1.12f * static_cast<float>(decodedSize.x)) RequestBitmap(wanted);
}

void Texture::RequestBitmap(glm::ivec2 most) const {
    const glm::ivec2 fitted = PictureFile::FittedSize(header.Size(), most);
    if (decoding && decoding->Most() == most) return;
    // Replacing an unfinished job gives up its result. The pixels held so far stay in use until
    // the new ones arrive, while decodedSize already names the new size, so that SharpenFor does
    // not ask again.
    decoding = Shared<PictureDecoder>().Decode(file, header, most);
    decodedSize = fitted;
    shed = false;
}

void Texture::TakeDecoded() const {
    if (!decoding || !decoding->IsDone()) return;
    PictureFile::Decoded decoded = std::exchange(decoding, nullptr)->Take();
    if (!decoded.refusal.empty()) return Refuse(std::move(decoded.refusal));
    pixels = std::move(decoded.pixels);
    mipmaps = std::move(decoded.mipmaps);
    opaque = IsSolid(pixels);
    ++revision;
}

void Texture::Refuse(std::string reason) const {
    // With a refusal set, GetPixels and SharpenFor ask for nothing more. The size of zero also
    // makes Sprite::TextureFor return before it divides by it.
    refusal = std::move(reason);
    size = Vector2(0);
    decodedSize = glm::ivec2(0);
    pixels = {};
    mipmaps = {};
    TellRefusal();
}

void Texture::TellRefusal() const {
    // An empty refusal ends the test before the exchange, so the flag is not spent on a picture
    // that may be refused later.
    if (refusal.empty() || std::exchange(refusalTold, true)) return;
    size = Vector2(0);
    Log::Error("The image \"{}\" {}", name, refusal);
}

}  // namespace Engine
