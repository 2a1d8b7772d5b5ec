/// Reads PNG, JPEG and WebP files: their header on the spot, their pixels on any thread. Each read is bounded from
/// what the header says before the pixels are decoded, and a progressive JPEG by its scans as they arrive.
#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Pixels.h"

namespace Engine::PictureFile {

/// The longest side of any picture, and the most pixels one may hold.
inline constexpr int kLongestSide = 8192;
inline constexpr long long kMostPixels = 1LL * kLongestSide * kLongestSide;
/// A progressive JPEG is refused at its 101st scan, or sooner where its scans would come to the work of reading the
/// largest picture 16 times: each scan is a pass over the whole picture, and ordinary files take about ten.
inline constexpr int kMostScans = 100;
inline constexpr long long kMostScanPixels = 16 * kMostPixels;

enum class EKind { Png, Jpeg, Webp };

struct Header {
    EKind kind = EKind::Png;
    int width = 0;
    int height = 0;

    long long PixelCount() const { return 1LL * width * height; }
    glm::ivec2 Size() const { return {width, height}; }
};

/// For a refusal: what a file that is no picture seems to be. "a KTX2 image, not a PNG, JPEG or WebP image".
std::string KindOf(std::string_view file);

/// The file's kind and size. Otherwise the reason, in words that follow the file's name: "is an empty file", "is larger
/// than the largest picture allowed, 8192 x 8192: it is 12000 x 12000".
struct HeaderOrRefusal {
    std::optional<Header> header;
    std::string refusal;
    /// Whether it starts as a PNG, JPEG or WebP file does, whether or not the rest is sound.
    bool isPicture = false;
};
HeaderOrRefusal ReadHeader(std::string_view file);

struct Decoded {
    Pixels pixels;
    /// Each half the size of the one before, down to one pixel, if they were asked for.
    std::vector<Pixels> mipmaps;
    /// Why there are none, as `ReadHeader` words it.
    std::string refusal;
};

/// Decodes the file to fit within `most` pixels a side, keeping its shape (or at its own size, if that is smaller).
/// Straight alpha, rows from the top. `stop` is looked at as the decoder goes, and ends the read when it is set.
Decoded Decode(std::string_view file, Header header, glm::ivec2 most, const std::atomic<bool>& stop);

/// Averages the pixels that each new one covers, weighing colours by their alpha so that edges do not darken.
Pixels Shrunk(const Pixels& pixels, glm::ivec2 size);

/// The smaller copies of a picture for drawing it smaller, as `Decoded::mipmaps` holds them.
std::vector<Pixels> Mipmaps(const Pixels& pixels);

/// The size that `Decode` gives for a picture this large, asked to fit within `most`.
glm::ivec2 FittedSize(glm::ivec2 size, glm::ivec2 most);

}  // namespace Engine::PictureFile
