#include "bake/picture/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>

namespace Bake {
namespace {

/// Averages along the rows and lays them down as columns, so that doing it twice blurs both ways.
Image SmearAndTranspose(const Image& image, int radius) {
    Image result(image.height, image.width);
    for (int y = 0; y < image.height; ++y) {
        glm::vec4 sum(0);
        for (int x = -radius; x < image.width; ++x) {
            if (x + radius < image.width) sum += image.At(x + radius, y);
            if (x - radius > 0) sum -= image.At(x - radius - 1, y);
            if (x >= 0) result.At(y, x) = sum / static_cast<float>(2 * radius + 1);
        }
    }
    return result;
}

uint8_t ToByte(float value) {
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

}  // namespace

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
    for (int pass = 0; pass < 4; ++pass) result = SmearAndTranspose(result, radius);
    return result;
}

std::string Image::ToPng() const {
    std::vector<uint8_t> bytes;
    bytes.reserve(pixels.size() * 4);
    for (const glm::vec4& pixel : pixels) {
        const uint8_t opacity = ToByte(pixel.a);
        for (int channel = 0; channel < 3; ++channel) {
            bytes.push_back(opacity == 0 ? 0 : ToByte(ToEncoded(pixel[channel] / pixel.a)));
        }
        bytes.push_back(opacity);
    }

    // The library loads its encoder on first use, which two threads must not do at once.
    static std::once_flag loaded;
    std::call_once(loaded, [] { IMG_Init(IMG_INIT_PNG); });
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(bytes.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    // Room for a picture that does not compress at all.
    std::string png(bytes.size() * 2 + 1024, '\0');
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromMem(png.data(), static_cast<int>(png.size())), SDL_RWclose);
    if (!surface || !stream || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0)
        throw std::runtime_error(SDL_GetError());
    png.resize(static_cast<size_t>(SDL_RWtell(stream.get())));
    return png;
}

}  // namespace Bake
