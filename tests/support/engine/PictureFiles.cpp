/*
 * Turns `Pixels` into image files in memory, through libpng, libjpeg and libwebp, and returns the
 * bytes as a string. Two results need more than an encoder call: the corrupt PNG is put together
 * chunk by chunk, and the JPEG gets extra scans by copying bytes of the finished file. Buffers
 * that the JPEG and WebP libraries allocate are copied into the string before they are released.
 */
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

// Shifts instead of copying memory, so red comes first on any machine: 0x11223344 is stored as 11,
// 22, 33, 44.
void Put(std::uint8_t* pixel, std::uint32_t rgba) {
    for (int channel = 0; channel < 4; ++channel)
        pixel[channel] = static_cast<std::uint8_t>(rgba >> (24 - 8 * channel));
}

std::string BigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

// Frames one PNG chunk. The length counts the data alone, while the checksum covers the type and
// the data, so an empty chunk still has a checksum over its type.
std::string Chunk(std::string_view type, std::string_view data) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char byte : std::string(type) + std::string(data)) {
        // Without the cast a byte such as 0x89 could be sign-extended and flip the upper bits of
        // the checksum too.
        crc ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
    }
    return BigEndian(static_cast<std::uint32_t>(data.size())) + std::string(type) + std::string(data) + BigEndian(~crc);
}

/// The mean of every colour, then each colour's detail: the least a progressive file holds.
std::vector<jpeg_scan_info> Scans(int colours) {
    std::vector<jpeg_scan_info> scans;
    // `Ss` and `Se` are the first and last coefficient of a scan. The means, coefficient 0, may
    // share one scan between all colours, but a progressive file allows the other 63 for only one
    // colour at a time. Three colours therefore take 1 + 3 = 4 scans.
    jpeg_scan_info means{.comps_in_scan = colours, .Ss = 0, .Se = 0, .Ah = 0, .Al = 0};
    for (int colour = 0; colour < colours; ++colour) means.component_index[colour] = colour;
    scans.push_back(means);
    for (int colour = 0; colour < colours; ++colour) {
        jpeg_scan_info detail{.comps_in_scan = 1, .Ss = 1, .Se = 63, .Ah = 0, .Al = 0};
        detail.component_index[0] = colour;
        scans.push_back(detail);
    }
    return scans;
}

/// Where the segment that starts at `from` ends: at the next marker that is not a byte stuffed into the data.
std::size_t SegmentEnd(const std::string& file, std::size_t from) {
    // Starts after the segment's own two marker bytes, which would otherwise end it at once. FF 00
    // is a stuffed data byte and FF D0 to FF D7 are restart markers inside the data, so neither
    // counts as an end. With no further marker the segment runs to the end of the file.
    for (std::size_t at = from + 2; at + 1 < file.size(); ++at) {
        const auto next = static_cast<std::uint8_t>(file[at + 1]);
        if (static_cast<std::uint8_t>(file[at]) == 0xFF && next != 0 && (next < 0xD0 || next > 0xD7)) return at;
    }
    return file.size();
}

}  // namespace

Engine::Pixels Plain(int width, int height, std::uint32_t rgba) {
    return Halves(width, height, rgba, rgba);
}

Engine::Pixels Halves(int width, int height, std::uint32_t left, std::uint32_t right) {
    // The product starts with a `size_t`, so it is not computed in `int`, where a large picture
    // could overflow.
    Engine::Pixels pixels{width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height)};
    for (int y = 0; y < height; ++y) {
        // With an odd width the middle column goes to the right: of 5 columns, 0 and 1 are left
        // and 2 to 4 are right.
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
    // With no buffer this call only reports the size needed; the second one writes. The zero
    // stride means rows packed without gaps.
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
    // `Chunk` gives the bad data a correct checksum, so the file passes a check of its chunks and
    // fails only when the data is inflated: "broken" does not begin with a valid zlib header.
    return "\x89PNG\r\n\x1a\n" + Chunk("IHDR", header) + Chunk("IDAT", "broken") + Chunk("IEND", "");
}

std::string ProgressiveJpeg(const Engine::Pixels& pixels, int scans) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* written = nullptr;
    unsigned long size = 0;
    // Given a null buffer, the library allocates one itself and leaves it to the caller to free.
    // Pointer and size are final only after `jpeg_finish_compress`.
    jpeg_mem_dest(&info, &written, &size);
    info.image_width = static_cast<JDIMENSION>(pixels.width);
    info.image_height = static_cast<JDIMENSION>(pixels.height);
    info.input_components = 4;
    info.in_color_space = JCS_EXT_RGBA;
    // Reads the input colour space, so it has to come after that is set. It also sets
    // `num_components`, on which the scan script depends.
    jpeg_set_defaults(&info);
    const std::vector<jpeg_scan_info> script = Scans(info.num_components);
    if (scans < static_cast<int>(script.size())) throw std::invalid_argument("Too few scans for a whole picture");
    // The library keeps this pointer, so `script` must live until compression has finished.
    info.scan_info = script.data();
    info.num_scans = static_cast<int>(script.size());
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // The library's type for rows is not const, but compression only reads them.
        // `next_scanline` moves on with each row written.
        auto* row = const_cast<JSAMPROW>(&pixels.bytes[std::size_t{4} * info.next_scanline * pixels.width]);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string file(reinterpret_cast<const char*>(written), size);
    std::free(written);

    // The first colour's detail again, which a decoder takes as a scan like any other.
    const std::size_t detail = file.find("\xFF\xDA", file.find("\xFF\xDA") + 2);
    // The first scan marker belongs to the means, so `detail` is at the second. The copy runs from
    // that marker up to the next segment and goes in right behind the original, where the tables
    // it was coded with still apply.
    const std::size_t end = SegmentEnd(file, detail);
    const std::string again = file.substr(detail, end - detail);
    std::string repeats;
    // With 4 scans in the script, asking for 10 adds 6 copies, and asking for 4 leaves the file as
    // encoded.
    for (int scan = static_cast<int>(script.size()); scan < scans; ++scan) repeats += again;
    return file.insert(end, repeats);
}

std::string LosslessWebp(const Engine::Pixels& pixels) {
    WebPConfig config;
    WebPConfigInit(&config);
    config.lossless = 1;
    // For lossless files, method and quality set only the effort, so the lowest values save time
    // and cost no detail.
    config.method = 0;
    config.quality = 0;
    WebPPicture picture;
    WebPPictureInit(&picture);
    // Makes the import keep the colours as ARGB; converting them to YUV would already lose some.
    picture.use_argb = 1;
    picture.width = pixels.width;
    picture.height = pixels.height;
    WebPMemoryWriter writer;
    WebPMemoryWriterInit(&writer);
    picture.writer = &WebPMemoryWrite;
    picture.custom_ptr = &writer;
    const bool written =
        WebPPictureImportRGBA(&picture, pixels.bytes.data(), 4 * pixels.width) && WebPEncode(&config, &picture);
    // The result is checked only after both the picture and the writer are released, so the
    // exception leaks neither.
    WebPPictureFree(&picture);
    std::string file(reinterpret_cast<const char*>(writer.mem), writer.size);
    WebPMemoryWriterClear(&writer);
    if (!written) throw std::runtime_error("The WebP encoder failed");
    return file;
}

}  // namespace PictureFiles
