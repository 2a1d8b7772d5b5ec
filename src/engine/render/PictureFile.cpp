/*
 * Turns the bytes of a picture file into four-byte RGBA pixels in two stages. ReadHeader tells the
 * format from the leading bytes, gets the size and refuses what is over the limits. Decode takes
 * that header, which must come from the same file, and calls the reader for its kind. Whatever
 * comes back at another size than FittedSize gives is averaged down by Shrunk, which also makes
 * each mipmap from the one before. Failures travel as refusal text, and an empty refusal means
 * success.
 */
#include "engine/render/PictureFile.h"

#include <fmt/format.h>
#include <png.h>
#include <webp/decode.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/render/JpegReader.h"

namespace Engine::PictureFile {

using namespace std::string_view_literals;

namespace {

std::string TooLarge(int width, int height) {
    return fmt::format("is larger than the largest picture allowed, {} x {}: it is {} x {}", kLongestSide, kLongestSide,
                       width, height);
}

}  // namespace

namespace {

/// Whether it is the text of an SVG picture, as far as its first lines tell: markup in which an <svg> element comes
/// before any page's.
bool IsSvg(std::string_view bytes) {
    const std::string_view start = bytes.substr(0, 4096);
    // The three bytes of a UTF-8 byte order mark are skipped along with white space, so that
    // neither hides the opening bracket.
    const std::size_t first = start.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
    const std::size_t svg = start.find("<svg");
    return first != std::string_view::npos && start[first] == '<' && svg != std::string_view::npos &&
           start.substr(0, svg).find("<html") == std::string_view::npos;
}

}  // namespace

std::string KindOf(std::string_view bytes) {
    // The sv suffix keeps the zero bytes inside a signature. Without it "MM\0*" would end at its
    // zero and match every file that begins with MM.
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
    if (IsSvg(bytes)) return "an SVG image, which the game does not read: SVG is baked into PNG by the build";
    for (const auto& [signature, kind] : kSignatures) {
        if (bytes.starts_with(signature)) return fmt::format("a {} image, not a PNG, JPEG or WebP image", kind);
    }
    return "not a PNG, JPEG or WebP image";
}

namespace {

// Frees what libpng holds on every way out of a function, early refusals included. The version has
// to be set before the first libpng call, which checks it.
struct PngImage {
    png_image image{.version = PNG_IMAGE_VERSION};
    ~PngImage() { png_image_free(&image); }
};

std::optional<Header> PngHeader(std::string_view file, std::string& refusal) {
    PngImage png;
    if (!png_image_begin_read_from_memory(&png.image, file.data(), file.size())) {
        refusal = fmt::format("cannot be decoded: {}", png.image.message);
        return std::nullopt;
    }
    // The sides are unsigned 32-bit numbers, so they are capped to stay positive as an int. The
    // cap is still far above kLongestSide, so ReadHeader refuses such a picture all the same.
    return Header{EKind::Png, static_cast<int>(std::min<png_uint_32>(png.image.width, 1u << 30)),
                  static_cast<int>(std::min<png_uint_32>(png.image.height, 1u << 30))};
}

std::optional<Header> WebpHeader(std::string_view file, std::string& refusal) {
    WebPBitstreamFeatures features;
    if (WebPGetFeatures(reinterpret_cast<const std::uint8_t*>(file.data()), file.size(), &features) != VP8_STATUS_OK) {
        refusal = "cannot be decoded: its WebP header is damaged";
        return std::nullopt;
    }
    if (features.has_animation) {
        refusal = "is an animated WebP image, which is not drawn";
        return std::nullopt;
    }
    return Header{EKind::Webp, features.width, features.height};
}

Decoded DecodePng(std::string_view file, glm::ivec2 size) {
    PngImage png;
    if (!png_image_begin_read_from_memory(&png.image, file.data(), file.size())) {
        return {.refusal = fmt::format("cannot be decoded: {}", png.image.message)};
    }
    png.image.format = PNG_FORMAT_RGBA;
    Pixels pixels{size.x, size.y, std::vector<std::uint8_t>(PNG_IMAGE_SIZE(png.image))};
    // A row stride of 0 asks for tightly packed rows from the top. No background colour is needed,
    // as the output format keeps alpha.
    if (!png_image_finish_read(&png.image, nullptr, pixels.bytes.data(), 0, nullptr)) {
        return {.refusal = fmt::format("cannot be decoded: {}", png.image.message)};
    }
    return {std::move(pixels)};
}

Decoded DecodeWebp(std::string_view file, glm::ivec2 size, glm::ivec2 fitted) {
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config)) return {.refusal = "cannot be decoded: the WebP decoder is unusable"};
    if (fitted != size) {
        // The decoder scales as it goes, so a large picture needs no second full-size copy.
        config.options.use_scaling = 1;
        config.options.scaled_width = fitted.x;
        config.options.scaled_height = fitted.y;
    }
    Pixels pixels{fitted.x, fitted.y, std::vector<std::uint8_t>(std::size_t{4} * fitted.x * fitted.y)};
    config.output.colorspace = MODE_RGBA;
    // The decoder writes straight into pixels.bytes, which therefore must not be resized before
    // WebPDecode returns.
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {pixels.bytes.data(), 4 * fitted.x, pixels.bytes.size()};
    const VP8StatusCode status = WebPDecode(reinterpret_cast<const std::uint8_t*>(file.data()), file.size(), &config);
    // Called before the status is looked at, so that every outcome passes through it. The pixels
    // survive, because memory marked as external is not the library's to free.
    WebPFreeDecBuffer(&config.output);
    switch (status) {
        case VP8_STATUS_OK: return {std::move(pixels)};
        case VP8_STATUS_NOT_ENOUGH_DATA: return {.refusal = "cannot be decoded: the WebP file is cut short"};
        case VP8_STATUS_UNSUPPORTED_FEATURE: return {.refusal = "cannot be decoded: it uses a WebP feature not read"};
        case VP8_STATUS_OUT_OF_MEMORY: return {.refusal = "cannot be decoded: memory ran short"};
        default: return {.refusal = "cannot be decoded: the WebP data is damaged"};
    }
}

}  // namespace

// Both sides of the new size must be at least 1, since they are divided by. Going from 5 columns
// to 2, the columns begin at 0 and 2 and end at 5, so the first new pixel averages two old ones
// and the second three.
Pixels Shrunk(const Pixels& pixels, glm::ivec2 size) {
    Pixels shrunk{size.x, size.y, std::vector<std::uint8_t>(std::size_t{4} * size.x * size.y)};
    // Where each new column begins among the old ones; every new pixel covers at least one old one.
    std::vector<int> columns(size.x + 1);
    for (int x = 0; x <= size.x; ++x) columns[x] = static_cast<int>(1LL * x * pixels.width / size.x);
    // Sums need 64 bits: the largest picture shrunk to one pixel can add up 67108864 x 255 x 255,
    // over four million million.
    std::vector<std::uint64_t> sums(std::size_t{4} * size.x);
    for (int y = 0; y < size.y; ++y) {
        const int top = static_cast<int>(1LL * y * pixels.height / size.y);
        const int bottom = std::max(top + 1, static_cast<int>(1LL * (y + 1) * pixels.height / size.y));
        std::fill(sums.begin(), sums.end(), 0);
        for (int row = top; row < bottom; ++row) {
            const std::uint8_t* from = &pixels.bytes[std::size_t{4} * row * pixels.width];
            for (int x = 0; x < size.x; ++x) {
                std::uint64_t* sum = &sums[std::size_t{4} * x];
                for (int column = columns[x]; column < std::max(columns[x] + 1, columns[x + 1]); ++column) {
                    const std::uint8_t* pixel = from + std::size_t{4} * column;
                    // An opaque pixel with red 255 beside a clear black one sums to 65025 for red
                    // and 255 for alpha. Dividing gives red 255, not 128, while alpha becomes 128.
                    sum[0] += std::uint64_t{pixel[0]} * pixel[3];
                    sum[1] += std::uint64_t{pixel[1]} * pixel[3];
                    sum[2] += std::uint64_t{pixel[2]} * pixel[3];
                    sum[3] += pixel[3];
                }
            }
        }
        std::uint8_t* to = &shrunk.bytes[std::size_t{4} * y * size.x];
        for (int x = 0; x < size.x; ++x) {
            const std::uint64_t* sum = &sums[std::size_t{4} * x];
            // Alpha is averaged over all the old pixels covered, clear ones included, whereas
            // colours are divided by the summed alpha. Adding half the divisor first rounds to the
            // nearest value.
            const std::uint64_t covered = std::uint64_t(bottom - top) * std::max(1, columns[x + 1] - columns[x]);
            for (int channel = 0; channel < 3; ++channel) {
                to[4 * x + channel] = sum[3] == 0 ? 0 : static_cast<std::uint8_t>((sum[channel] + sum[3] / 2) / sum[3]);
            }
            to[4 * x + 3] = static_cast<std::uint8_t>((sum[3] + covered / 2) / covered);
        }
    }
    return shrunk;
}

// A 5 x 2 picture gives 2 x 1 and then 1 x 1: halves round down, but no side goes below 1. A
// picture that is already 1 x 1 gives none.
std::vector<Pixels> Mipmaps(const Pixels& pixels) {
    std::vector<Pixels> mipmaps;
    for (const Pixels* larger = &pixels; larger->width > 1 || larger->height > 1; larger = &mipmaps.back()) {
        // Shrunk has finished reading the larger picture before push_back may move the vector's
        // elements, and the loop then takes its pointer afresh from back().
        mipmaps.push_back(Shrunk(*larger, glm::max(glm::ivec2(larger->width, larger->height) / 2, glm::ivec2(1))));
    }
    return mipmaps;
}

// The tighter side sets the scale for both: 4000 x 1000 within 1024 x 1024 is scaled by 0.256 to
// 1024 x 256. A thin 8192 x 1 picture would round to no height at all, so each side is kept at 1
// or more.
glm::ivec2 FittedSize(glm::ivec2 size, glm::ivec2 most) {
    if (size.x <= most.x && size.y <= most.y) return size;
    const double scale = std::min(1.0 * most.x / size.x, 1.0 * most.y / size.y);
    return glm::max(glm::ivec2(std::lround(size.x * scale), std::lround(size.y * scale)), glm::ivec2(1));
}

HeaderOrRefusal ReadHeader(std::string_view file) {
    HeaderOrRefusal read;
    if (file.starts_with("\x89PNG\r\n\x1A\n"sv)) {
        read.header = PngHeader(file, read.refusal);
    } else if (file.starts_with("\xFF\xD8\xFF"sv)) {
        read.header = JpegReader::ReadHeader(file, read.refusal);
    } else if (file.size() >= 12 && file.starts_with("RIFF") && file.substr(8, 4) == "WEBP") {
        read.header = WebpHeader(file, read.refusal);
    } else {
        read.refusal = "is " + KindOf(file);
        return read;
    }
    // Set before the header is judged, so a damaged or oversized picture still counts as one,
    // unlike a file of some other kind.
    read.isPicture = true;
    if (!read.header) return read;
    const Header& header = *read.header;
    if (header.width <= 0 || header.height <= 0) {
        read.refusal = "cannot be decoded: it declares no pixels";
    } else if (std::max(header.width, header.height) > kLongestSide || header.PixelCount() > kMostPixels) {
        read.refusal = TooLarge(header.width, header.height);
    }
    // A refused size takes its header away too, so a caller that tests only the header does not go
    // on to decode it.
    if (!read.refusal.empty()) read.header.reset();
    return read;
}

Decoded Decode(std::string_view file, Header header, glm::ivec2 most, const std::atomic<bool>& stop) {
    const glm::ivec2 size(header.width, header.height);
    // A limit of zero or less is raised to 1, which keeps the scale positive.
    const glm::ivec2 fitted = FittedSize(size, glm::max(most, glm::ivec2(1)));
    Decoded decoded;
    switch (header.kind) {
        case EKind::Png: decoded = DecodePng(file, size); break;
        case EKind::Jpeg: decoded = JpegReader::Decode(file, fitted, stop); break;
        case EKind::Webp: decoded = DecodeWebp(file, size, fitted); break;
    }
    // A PNG always arrives at its full size and is shrunk here, while WebP was already scaled by
    // its decoder. A refused read has no pixels to shrink.
    if (decoded.refusal.empty() && glm::ivec2(decoded.pixels.width, decoded.pixels.height) != fitted) {
        decoded.pixels = Shrunk(decoded.pixels, fitted);
    }
    return decoded;
}

}  // namespace Engine::PictureFile
