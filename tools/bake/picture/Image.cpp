/*
 * Shrinks, blurs and encodes pictures whose colours are linear and already multiplied by their
 * opacity. Pixels in that form can be averaged directly, without clear ones tinting their
 * neighbours. Only encoding divides the opacity out again and converts to bytes.
 */
#include "bake/picture/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>

namespace Bake {
namespace {

constexpr int kJpegQuality = 96;

/// Averages along the rows and lays them down as columns, so that doing it twice blurs both ways.
Image SmearAndTranspose(const Image& image, int radius) {
    Image result(image.height, image.width);
    for (int y = 0; y < image.height; ++y) {
        glm::vec4 sum(0);
        // Starts left of the picture to fill the running sum before the first pixel is written.
        // Each step adds one pixel and drops one, so a larger radius costs hardly more.
        for (int x = -radius; x < image.width; ++x) {
            if (x + radius < image.width) sum += image.At(x + radius, y);
            if (x - radius > 0) sum -= image.At(x - radius - 1, y);
            // Divides by the full window even at the edges, where pixels outside count as clear: a
            // radius of 2 divides by 5 though the first column sums only 3.
            if (x >= 0) result.At(y, x) = sum / static_cast<float>(2 * radius + 1);
        }
    }
    return result;
}

uint8_t ToByte(float value) {
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

std::string Encode(const Image& image, int (*save)(SDL_Surface*, SDL_RWops*)) {
    std::vector<uint8_t> bytes;
    bytes.reserve(image.pixels.size() * 4);
    for (const glm::vec4& pixel : image.pixels) {
        const uint8_t opacity = ToByte(pixel.a);
        for (int channel = 0; channel < 3; ++channel) {
            // Avoids dividing by an opacity of 0.
            bytes.push_back(opacity == 0 ? 0 : ToByte(ToEncoded(pixel[channel] / pixel.a)));
        }
        bytes.push_back(opacity);
    }

    // The library loads its encoders on first use, which two threads must not do at once.
    static std::once_flag loaded;
    std::call_once(loaded, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
    // The surface uses `bytes` without copying them, so they must outlive it.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(bytes.data(), image.width, image.height, 32, image.width * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    // Room for a picture that does not compress at all.
    std::string file(bytes.size() * 2 + 1024, '\0');
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromMem(file.data(), static_cast<int>(file.size())), SDL_RWclose);
    // The checks come first, so that `save` never gets a null pointer.
    if (!surface || !stream || save(surface.get(), stream.get()) != 0) throw std::runtime_error(SDL_GetError());
    // Cuts off the unused room; the stream's position is the encoded length.
    file.resize(static_cast<size_t>(SDL_RWtell(stream.get())));
    return file;
}

}  // namespace

// Columns and rows that don't fill a whole block are dropped: a width of 103 shrunk by 4 gives 25
// and ignores the last 3.
Image Image::Shrunk(int factor) const {
    Image result(width / factor, height / factor);
    const float share = 1 / static_cast<float>(factor * factor);
    for (int y = 0; y < result.height * factor; ++y) {
        for (int x = 0; x < result.width * factor; ++x) result.At(x / factor, y / factor) += At(x, y) * share;
    }
    return result;
}

Image Image::Blurred(int radius) const {
    Image result = *this;
    // Four passes blur twice each way, which softens the box shape of a single average. The number
    // must stay even, or the picture ends up transposed.
    for (int pass = 0; pass < 4; ++pass) result = SmearAndTranspose(result, radius);
    return result;
}

std::string Image::ToPng() const {
    // The 0 leaves the stream open, since Encode still asks for its position and closes it itself.
    return Encode(*this, [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 0); });
}

std::string Image::ToJpeg() const {
    return Encode(*this, [](SDL_Surface* surface, SDL_RWops* stream) {
        return IMG_SaveJPG_RW(surface, stream, 0, kJpegQuality);
    });
}

}  // namespace Bake
