#include "engine/render/Texture.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "engine/render/PictureDecoder.h"
#include "engine/render/SvgWork.h"

namespace Engine {
namespace {

constexpr int kLongestSide = 8192;
constexpr float kLongestRasterSide = 4096;
/// An SVG that has to be rasterised again gets this much to spare, so that a growing one is not redone every frame.
constexpr float kRasterHeadroom = 1.3f;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

Stream Open(const std::string& bytes) {
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), &SDL_RWclose};
}

/// What the decoders take from SDL's allocator on this thread while one exists. Any block too large for a picture that
/// would be accepted is refused, since one wrong byte can declare more than the machine has. Each block has zeros to
/// spare after its end: the SVG decoder reads a byte or two past the text of a style sheet whose last rule ends in
/// spaces, as most icon themes' do. And what a decoder that gave up still holds can be given back: the SVG decoder
/// keeps what it parsed when it finds nothing to draw.
class DecoderMemory {
public:
    DecoderMemory() : outer(std::exchange(current, this)) {
        static std::once_flag installed;
        std::call_once(installed, [] { SDL_SetMemoryFunctions(&Allocate, &AllocateZeroed, &Reallocate, &Release); });
    }
    DecoderMemory(const DecoderMemory&) = delete;
    ~DecoderMemory() { current = outer; }

    /// Whether a block was refused for its size.
    bool RefusedABlock() const { return refused; }
    /// Whether a block was refused under `LimitFreshBlocks` alone.
    bool RefusedOverLimit() const { return overLimit; }

    /// Refuses new blocks (not grown ones) above this many bytes, other than the decoder's copy of the file: the SVG
    /// decoder takes its raster so, after parsing and before drawing, while the rasteriser grows its own blocks.
    void LimitFreshBlocks(std::size_t bytes, std::size_t fileBytes) {
        freshLimit = bytes;
        fileCopy = fileBytes + 1;
    }

    /// Frees every block taken while this existed and not given back since. SDL keeps its error messages, and its
    /// thread's storage for them, apart: these are made before a decoder runs.
    void ReleaseLeftovers() {
        for (void* block : taken) Original().release(block);
        taken.clear();
    }

    /// Made before any decoder runs on this thread, so that it is never taken for a leftover.
    static void PrepareThread() { SDL_ClearError(); }

private:
    struct Functions {
        SDL_malloc_func allocate = nullptr;
        SDL_calloc_func allocateZeroed = nullptr;
        SDL_realloc_func reallocate = nullptr;
        SDL_free_func release = nullptr;
    };

    static const Functions& Original() {
        static const Functions functions = [] {
            Functions original;
            SDL_GetOriginalMemoryFunctions(&original.allocate, &original.allocateZeroed, &original.reallocate,
                                           &original.release);
            return original;
        }();
        return functions;
    }

    static constexpr std::size_t kSpare = 16;

    /// False, and the block refused, when it is larger than any accepted picture needs.
    static bool Admits(std::size_t bytes) {
        constexpr std::size_t kLargestBlock = std::size_t{4} * kLongestSide * (kLongestSide + 1);
        if (bytes <= kLargestBlock) return true;
        current->refused = true;
        return false;
    }

    /// False, and the block refused, when it is a fresh block over the limit.
    static bool AdmitsFresh(std::size_t bytes) {
        if (bytes <= current->freshLimit || bytes == current->fileCopy) return true;
        current->overLimit = true;
        return false;
    }

    static void* Allocate(std::size_t bytes) {
        if (!current) return Original().allocate(bytes);
        if (!Admits(bytes) || !AdmitsFresh(bytes)) return nullptr;
        return current->Keep(Spared(Original().allocate(bytes + kSpare), bytes));
    }

    static void* AllocateZeroed(std::size_t count, std::size_t size) {
        if (!current) return Original().allocateZeroed(count, size);
        if (size != 0 && count > std::numeric_limits<std::size_t>::max() / size) return nullptr;
        if (!Admits(count * size) || !AdmitsFresh(count * size)) return nullptr;
        return current->Keep(Original().allocateZeroed(1, count * size + kSpare));
    }

    static void* Reallocate(void* block, std::size_t bytes) {
        if (!current) return Original().reallocate(block, bytes);
        if (!Admits(bytes)) return nullptr;
        // A block from before stays the caller's, wherever it moves.
        const bool ours = !block || current->taken.erase(block) > 0;
        void* moved =
            bytes == 0 ? Original().reallocate(block, 0) : Spared(Original().reallocate(block, bytes + kSpare), bytes);
        if (ours && moved) current->taken.insert(moved);
        if (ours && !moved && block && bytes != 0) current->taken.insert(block);
        return moved;
    }

    static void Release(void* block) {
        if (current) current->taken.erase(block);
        Original().release(block);
    }

    static void* Spared(void* block, std::size_t bytes) {
        if (block) std::memset(static_cast<char*>(block) + bytes, 0, kSpare);
        return block;
    }

    void* Keep(void* block) {
        if (block) taken.insert(block);
        return block;
    }

    static thread_local DecoderMemory* current;

    DecoderMemory* outer;
    std::unordered_set<void*> taken;
    bool refused = false;
    std::size_t freshLimit = std::numeric_limits<std::size_t>::max();
    std::size_t fileCopy = 0;
    bool overLimit = false;
};

thread_local DecoderMemory* DecoderMemory::current = nullptr;

/// Converts straight into the result: a backdrop is too large to be copied once more for nothing.
Pixels ToPixels(SDL_Surface& decoded) {
    Pixels pixels{decoded.w, decoded.h, std::vector<std::uint8_t>(std::size_t{4} * decoded.w * decoded.h)};
    const Surface rgba(SDL_CreateRGBSurfaceWithFormatFrom(pixels.bytes.data(), decoded.w, decoded.h, 32, 4 * decoded.w,
                                                          SDL_PIXELFORMAT_RGBA32),
                       &SDL_FreeSurface);
    SDL_SetSurfaceBlendMode(&decoded, SDL_BLENDMODE_NONE);
    if (!rgba || SDL_BlitSurface(&decoded, nullptr, rgba.get(), nullptr) != 0) return {};
    return pixels;
}

/// The pictures made from files that still live, by their bytes, so that one file named twice is decoded once.
class PictureSources {
public:
    std::shared_ptr<Texture> Find(const std::string& bytes) {
        std::vector<Entry>& entries = byHash[std::hash<std::string>{}(bytes)];
        std::erase_if(entries, [](const Entry& entry) { return entry.texture.expired(); });
        for (const Entry& entry : entries) {
            const auto file = entry.file.lock();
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
    const bool isVector = !read.isPicture && !bytes.empty() && IMG_isSVG(Open(bytes).get());
    if (!read.isPicture && !isVector) throw std::runtime_error(PictureFile::KindOf(bytes));
    PictureSources& sources = Shared<PictureSources>();
    if (auto same = sources.Find(bytes)) return same;

    auto texture = std::make_shared<Texture>();
    texture->isVector = isVector;
    texture->file = std::make_shared<const std::string>(std::move(bytes));
    texture->name = std::move(name);
    if (read.header) {
        texture->header = *read.header;
        texture->size = {read.header->width, read.header->height};
    }
    if (!isVector) {
        // Told when it is first drawn, as a picture that turns out corrupt then is.
        texture->refusal = std::move(read.refusal);
        sources.Add(texture, texture->file);
    }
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
        std::copy_n(bytes.data() + row * rowBytes, rowBytes,
                    pixels.bytes.data() + pixelBytes * ((y + row) * pixels.width + x));
    }
    ++revision;
}

bool Texture::IsOpaque() const {
    if (isVector && revision == 0) GetPixels();
    TakeDecoded();
    return opaque;
}

Vector2 Texture::Size() const {
    if (isVector && revision == 0) GetPixels();
    return size;
}

int Texture::Revision() const {
    TakeDecoded();
    return revision;
}

const Pixels& Texture::GetPixels() const {
    TellRefusal();
    if (isVector) {
        if (revision == 0 || std::exchange(shed, false)) {
            Decode({0, 0});
            size = {pixels.width, pixels.height};
            revision = 1;
        }
    } else if (file && refusal.empty()) {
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

bool Texture::IsDecoding() const {
    TakeDecoded();
    return decoding != nullptr;
}

void Texture::ShedPixels() const {
    if (!file || isVector || pixels.bytes.empty() || decoding) return;
    pixels = {};
    mipmaps = {};
    shed = true;
}

void Texture::SharpenFor(Vector2 drawnSize) const {
    if (!isVector) {
        TellRefusal();
        if (!file || !refusal.empty()) return;
        // Not so small that it has to be decoded again as soon as it grows a little, as a popup does as it opens.
        constexpr float kLeastSide = 32;
        const glm::ivec2 wanted = glm::ceil(glm::max(drawnSize, Vector2(kLeastSide)));
        const glm::ivec2 fitted = PictureFile::FittedSize(header.Size(), wanted);
        // A slight enlargement cannot be seen.
        if (decodedSize == glm::ivec2(0) || fitted.x > 1.12f * static_cast<float>(decodedSize.x)) {
            RequestBitmap(wanted);
        }
        return;
    }
    if (GetPixels().bytes.empty()) return;
    // Past the most that fits a frame, a larger picture is drawn softer rather than frozen.
    const float most =
        std::min(kLongestRasterSide / std::max(size.x, size.y), SvgWork::Of(*file).MostScale(size.x, size.y));
    const float wanted = std::min(std::max(drawnSize.x / size.x, drawnSize.y / size.y), most);
    // A slight enlargement cannot be seen.
    if (wanted * size.x > 1.12f * static_cast<float>(pixels.width)) {
        Decode(size * std::min(wanted * kRasterHeadroom, most));
        ++revision;
    }
}

void Texture::RequestBitmap(glm::ivec2 most) const {
    const glm::ivec2 fitted = PictureFile::FittedSize(header.Size(), most);
    if (decoding && decoding->Most() == most) return;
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
    refusal = std::move(reason);
    size = Vector2(0);
    decodedSize = glm::ivec2(0);
    pixels = {};
    mipmaps = {};
    TellRefusal();
}

void Texture::TellRefusal() const {
    if (refusal.empty() || std::exchange(refusalTold, true)) return;
    size = Vector2(0);
    Log::Error("The image \"{}\" {}", name, refusal);
}

void Texture::Decode(Vector2 rasterSize) const {
    // The decoder alone knows an SVG's own size, and draws at it unless asked for another. So the first time, its
    // raster may take no more pixels than a square that fits a frame would; one that wants more is drawn into that
    // square instead, keeping its shape, and that is its size from then on.
    float firstSide = 0;
    if (isVector) {
        const SvgWork work = SvgWork::Of(*file);
        if (const std::string refusal = work.Refusal(); !refusal.empty()) {
            Log::Error("The image \"{}\" is refused: it {}", name, refusal);
            return;
        }
        firstSide = std::floor(work.MostScale(1, 1));
        if (firstSide < 1) {
            Log::Error("The image \"{}\" is refused: it is too intricate to draw within a frame at any size", name);
            return;
        }
    }
    const bool firstRaster = isVector && rasterSize.x <= 0;
    const Stream stream = Open(*file);
    DecoderMemory::PrepareThread();
    DecoderMemory memory;
    // Below this the parser's own blocks would be refused too; a raster so small fits a frame whatever it draws.
    constexpr std::size_t kLeastLimit = std::size_t{64} << 10;
    if (firstRaster) {
        memory.LimitFreshBlocks(std::max<std::size_t>(kLeastLimit, static_cast<std::size_t>(4 * firstSide * firstSide)),
                                file->size());
    }
    const Surface decoded(isVector ? IMG_LoadSizedSVG_RW(stream.get(), CeilToInt(rasterSize.x), CeilToInt(rasterSize.y))
                                   : IMG_Load_RW(stream.get(), 0),
                          &SDL_FreeSurface);
    if (firstRaster && memory.RefusedOverLimit() && !(!decoded && memory.RefusedABlock())) {
        if (!decoded) memory.ReleaseLeftovers();
        Log::Warning("The image \"{}\" is larger than can be drawn within a frame: it is drawn within {} x {}", name,
                     firstSide, firstSide);
        Decode({firstSide, firstSide});
        return;
    }

    if (!decoded && memory.RefusedABlock()) {
        Log::Error("The image \"{}\" cannot be decoded: it is larger than the largest picture allowed, {} x {}", name,
                   kLongestSide, kLongestSide);
    } else if (!decoded) {
        Log::Error("The image \"{}\" cannot be decoded: {}", name, IMG_GetError());
    } else if (std::max(decoded->w, decoded->h) > kLongestSide) {
        Log::Error("The image \"{}\" is too large: {} x {}", name, decoded->w, decoded->h);
    } else {
        pixels = ToPixels(*decoded);
        opaque = IsSolid(pixels);
    }
    // The SVG decoder keeps what it parsed when it finds no size to draw at.
    if (!decoded && isVector) memory.ReleaseLeftovers();
}

}  // namespace Engine
