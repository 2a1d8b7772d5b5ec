#include "support/engine/PictureFiles.h"

#include <cstdio>
// clang-format off
#include <jpeglib.h>
// clang-format on
#include <png.h>
#include <webp/encode.h>

#include <stdexcept>
#include <vector>

namespace PictureFiles {
namespace {

void Put(std::uint8_t* pixel, std::uint32_t rgba) {
    for (int channel = 0; channel < 4; ++channel)
        pixel[channel] = static_cast<std::uint8_t>(rgba >> (24 - 8 * channel));
}

std::string BigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string Chunk(std::string_view type, std::string_view data) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char byte : std::string(type) + std::string(data)) {
        crc ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
    }
    return BigEndian(static_cast<std::uint32_t>(data.size())) + std::string(type) + std::string(data) + BigEndian(~crc);
}

/// DC of every colour, then for each colour and coefficient a first pass at bit 10 and a refinement for each bit below.
std::vector<jpeg_scan_info> Scans(int colours, int count) {
    std::vector<jpeg_scan_info> scans;
    jpeg_scan_info dc{.comps_in_scan = colours, .Ss = 0, .Se = 0, .Ah = 0, .Al = 0};
    for (int colour = 0; colour < colours; ++colour) dc.component_index[colour] = colour;
    scans.push_back(dc);
    for (int colour = 0; colour < colours; ++colour) {
        for (int coefficient = 1; coefficient < 64; ++coefficient) {
            for (int bit = 10; bit >= 0; --bit) {
                jpeg_scan_info scan{
                    .comps_in_scan = 1, .Ss = coefficient, .Se = coefficient, .Ah = bit == 10 ? 0 : bit + 1, .Al = bit};
                scan.component_index[0] = colour;
                scans.push_back(scan);
            }
        }
    }
    if (count > static_cast<int>(scans.size())) throw std::invalid_argument("A JPEG cannot have so many scans");
    scans.resize(static_cast<std::size_t>(count));
    return scans;
}

}  // namespace

Engine::Pixels Plain(int width, int height, std::uint32_t rgba) {
    return Halves(width, height, rgba, rgba);
}

Engine::Pixels Halves(int width, int height, std::uint32_t left, std::uint32_t right) {
    Engine::Pixels pixels{width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            Put(&pixels.bytes[4 * (std::size_t{1} * y * width + x)], x < width / 2 ? left : right);
    }
    return pixels;
}

std::string Png(const Engine::Pixels& pixels) {
    png_image image{.version = PNG_IMAGE_VERSION};
    image.width = static_cast<png_uint_32>(pixels.width);
    image.height = static_cast<png_uint_32>(pixels.height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels.bytes.data(), 0, nullptr)) {
        throw std::runtime_error(image.message);
    }
    std::string file(size, '\0');
    if (!png_image_write_to_memory(&image, file.data(), &size, 0, pixels.bytes.data(), 0, nullptr)) {
        throw std::runtime_error(image.message);
    }
    file.resize(size);
    return file;
}

std::string PngHeader(int width, int height) {
    const std::string header = BigEndian(static_cast<std::uint32_t>(width)) +
                               BigEndian(static_cast<std::uint32_t>(height)) + std::string("\x08\x06\0\0\0", 5);
    return "\x89PNG\r\n\x1a\n" + Chunk("IHDR", header) + Chunk("IDAT", "broken") + Chunk("IEND", "");
}

std::string ProgressiveJpeg(const Engine::Pixels& pixels, int scans) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* file = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &file, &size);
    info.image_width = static_cast<JDIMENSION>(pixels.width);
    info.image_height = static_cast<JDIMENSION>(pixels.height);
    info.input_components = 4;
    info.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&info);
    const std::vector<jpeg_scan_info> script = Scans(info.num_components, scans);
    info.scan_info = script.data();
    info.num_scans = static_cast<int>(script.size());
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        auto* row = const_cast<JSAMPROW>(&pixels.bytes[std::size_t{4} * info.next_scanline * pixels.width]);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string written(reinterpret_cast<const char*>(file), size);
    std::free(file);
    return written;
}

std::string LosslessWebp(const Engine::Pixels& pixels) {
    WebPConfig config;
    WebPConfigInit(&config);
    config.lossless = 1;
    config.method = 0;
    config.quality = 0;
    WebPPicture picture;
    WebPPictureInit(&picture);
    picture.use_argb = 1;
    picture.width = pixels.width;
    picture.height = pixels.height;
    WebPMemoryWriter writer;
    WebPMemoryWriterInit(&writer);
    picture.writer = &WebPMemoryWrite;
    picture.custom_ptr = &writer;
    const bool written =
        WebPPictureImportRGBA(&picture, pixels.bytes.data(), 4 * pixels.width) && WebPEncode(&config, &picture);
    WebPPictureFree(&picture);
    std::string file(reinterpret_cast<const char*>(writer.mem), writer.size);
    WebPMemoryWriterClear(&writer);
    if (!written) throw std::runtime_error("The WebP encoder failed");
    return file;
}

}  // namespace PictureFiles
