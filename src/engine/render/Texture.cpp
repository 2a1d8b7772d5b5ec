#include "engine/render/Texture.h"

#include <SDL_image.h>

#include <algorithm>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"

namespace Engine {
namespace {

constexpr int kLongestSide = 8192;
constexpr std::string_view kSvgRefusal =
    "an SVG image, which the game does not read: SVG is baked into PNG by the build";

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

Stream Open(const std::string& bytes) {
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), &SDL_RWclose};
}

/// While one exists, SDL's allocator refuses on this thread any block larger than an accepted picture needs: one wrong
/// byte in a header can declare more than the machine has, and a decoder takes what the header declares.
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

    /// False, and the block refused, when it is larger than any accepted picture needs.
    static bool Admits(std::size_t bytes) {
        constexpr std::size_t kLargestBlock = std::size_t{4} * kLongestSide * (kLongestSide + 1);
        if (!current || bytes <= kLargestBlock) return true;
        current->refused = true;
        return false;
    }

    static void* Allocate(std::size_t bytes) { return Admits(bytes) ? Original().allocate(bytes) : nullptr; }

    static void* AllocateZeroed(std::size_t count, std::size_t size) {
        if (size != 0 && count > std::numeric_limits<std::size_t>::max() / size) return nullptr;
        return Admits(count * size) ? Original().allocateZeroed(count, size) : nullptr;
    }

    static void* Reallocate(void* block, std::size_t bytes) {
        return Admits(bytes) ? Original().reallocate(block, bytes) : nullptr;
    }

    static void Release(void* block) { Original().release(block); }

    static thread_local DecoderMemory* current;

    DecoderMemory* outer;
    bool refused = false;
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

/// Whether it is the text of an SVG picture, as far as its first lines tell: markup in which an <svg> element comes
/// before any page's.
bool IsSvg(std::string_view bytes) {
    const std::string_view start = bytes.substr(0, 4096);
    const std::size_t first = start.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
    const std::size_t svg = start.find("<svg");
    return first != std::string_view::npos && start[first] == '<' && svg != std::string_view::npos &&
           start.substr(0, svg).find("<html") == std::string_view::npos;
}

/// For a refusal: what a file that cannot be decoded seems to be.
std::string KindOf(std::string_view bytes) {
    using namespace std::string_view_literals;
    static constexpr std::pair<std::string_view, std::string_view> kSignatures[] = {
        {"\xABKTX 20\xBB\r\n\x1A\n"sv, "KTX2"},
        {"\xABKTX 11\xBB\r\n\x1A\n"sv, "KTX"},
        {"DDS "sv, "DDS"},
        {"GIF8"sv, "GIF"},
        {"BM"sv, "BMP"},
        {"II*\0"sv, "TIFF"},
        {"MM\0*"sv, "TIFF"},
        {"sB"sv, "Basis Universal"},
        {"\x76\x2F\x31\x01"sv, "OpenEXR"},
        {"#?RADIANCE"sv, "Radiance HDR"},
    };
    if (bytes.empty()) return "an empty file";
    if (IsSvg(bytes)) return std::string(kSvgRefusal);
    for (const auto& [signature, kind] : kSignatures) {
        if (bytes.starts_with(signature)) return fmt::format("a {} image, not a PNG, JPEG or WebP image", kind);
    }
    return "not a PNG, JPEG or WebP image";
}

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
    auto texture = std::make_shared<Texture>();
    const Stream stream = Open(bytes);
    if (stream && IMG_isPNG(stream.get())) {
        texture->kind = EPicture::Png;
    } else if (stream && IMG_isJPG(stream.get())) {
        texture->kind = EPicture::Jpeg;
    } else if (stream && IMG_isWEBP(stream.get())) {
        texture->kind = EPicture::Webp;
    } else {
        throw std::runtime_error(KindOf(bytes));
    }
    texture->file = std::move(bytes);
    texture->name = std::move(name);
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
    if (revision == 0) GetPixels();
    return opaque;
}

Vector2 Texture::Size() const {
    if (revision == 0) GetPixels();
    return size;
}

const Pixels& Texture::GetPixels() const {
    if (revision == 0 || std::exchange(shed, false)) {
        Decode();
        size = {pixels.width, pixels.height};
        revision = 1;
    }
    return pixels;
}

void Texture::ShedPixels() const {
    if (file.empty() || pixels.bytes.empty()) return;
    pixels = {};
    shed = true;
}

void Texture::Decode() const {
    const Stream stream = Open(file);
    DecoderMemory memory;
    // Each by its own decoder: the one that would guess from the contents could take a picture for an SVG.
    SDL_Surface* (*const load)(SDL_RWops*) = kind == EPicture::Png    ? &IMG_LoadPNG_RW
                                             : kind == EPicture::Jpeg ? &IMG_LoadJPG_RW
                                                                      : &IMG_LoadWEBP_RW;
    const Surface decoded(load(stream.get()), &SDL_FreeSurface);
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
}

}  // namespace Engine
