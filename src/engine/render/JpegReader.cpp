#include "engine/render/JpegReader.h"

// libjpeg's header wants the types of stdio.h before it.
#include <cstdio>
// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on
#include <fmt/format.h>

#include <csetjmp>

namespace Engine::PictureFile::JpegReader {
namespace {

/// Memory that libjpeg may take for one picture: a progressive one keeps every coefficient of the whole picture, two
/// bytes a pixel for each of its colours, which for the largest picture allowed in three is 400 MB.
constexpr long kMostDecoderBytes = 320L << 20;

/// One read. libjpeg reports an error by a call that must not return, so it jumps back to where the read began;
/// nothing between there and the jump owns memory but libjpeg's own, which `jpeg_destroy_decompress` frees.
struct Reader {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    jpeg_progress_mgr progress{};
    std::jmp_buf jump{};
    std::string refusal;
    const std::atomic<bool>* stop = nullptr;
    int mostScans = kMostScans;

    Reader(std::string_view file) {
        info.err = jpeg_std_error(&errors);
        errors.error_exit = &Fail;
        // Warnings, such as data cut short, leave what was read; a picture with a grey end is still a picture.
        errors.output_message = [](j_common_ptr) {};
        jpeg_create_decompress(&info);
        info.mem->max_memory_to_use = kMostDecoderBytes;
        info.client_data = this;
        jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(file.data()),
                     static_cast<unsigned long>(file.size()));
    }
    Reader(const Reader&) = delete;
    ~Reader() { jpeg_destroy_decompress(&info); }

    [[noreturn]] static void Fail(j_common_ptr common) {
        Reader& reader = *static_cast<Reader*>(common->client_data);
        if (reader.refusal.empty()) {
            if (common->err->msg_code == JERR_NO_BACKING_STORE) {
                reader.refusal = "cannot be decoded: its progressive scans would take more memory than a picture may";
            } else {
                char message[JMSG_LENGTH_MAX];
                common->err->format_message(common, message);
                reader.refusal = fmt::format("cannot be decoded: {}", message);
            }
        }
        std::longjmp(reader.jump, 1);
    }

    /// Called for each stretch of rows of each scan.
    static void Watch(j_common_ptr common) {
        auto* decompress = reinterpret_cast<j_decompress_ptr>(common);
        Reader& reader = *static_cast<Reader*>(common->client_data);
        if (decompress->input_scan_number > reader.mostScans) {
            reader.refusal =
                fmt::format("is refused: it is a progressive JPEG of more than {} scans", reader.mostScans);
            std::longjmp(reader.jump, 1);
        }
        if (reader.stop->load(std::memory_order_relaxed)) {
            reader.refusal = "was left undecoded: the game is closing";
            std::longjmp(reader.jump, 1);
        }
    }

    void WatchScans(const std::atomic<bool>& stopFlag) {
        stop = &stopFlag;
        progress.progress_monitor = &Watch;
        info.progress = &progress;
    }

    /// Once the header has been read.
    void LimitScans() {
        const long long pixels = std::max(1LL, 1LL * info.image_width * info.image_height);
        mostScans = static_cast<int>(std::clamp(kMostScanPixels / pixels, 1LL, 1LL * kMostScans));
    }
};

/// The output colours that libjpeg can give as RGBA; CMYK it gives as it is.
void ChooseColours(jpeg_decompress_struct& info) {
    const bool inks = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = inks ? JCS_CMYK : JCS_EXT_RGBA;
}

/// Adobe's programs write CMYK inverted, as nearly every such file is.
void InksToRgba(std::uint8_t* row, int width, bool inverted) {
    for (std::uint8_t* pixel = row; pixel != row + 4 * width; pixel += 4) {
        const int black = inverted ? pixel[3] : 255 - pixel[3];
        for (int channel = 0; channel < 3; ++channel) {
            const int ink = inverted ? pixel[channel] : 255 - pixel[channel];
            pixel[channel] = static_cast<std::uint8_t>((ink * black + 127) / 255);
        }
        pixel[3] = 255;
    }
}

/// The scale, in eighths, that gives the fewest pixels still covering `fitted`.
int EighthsFor(const jpeg_decompress_struct& info, glm::ivec2 fitted) {
    for (int eighths = 1; eighths < 8; ++eighths) {
        const auto scaled = [&](JDIMENSION side) { return (side * eighths + 7) / 8; };
        if (scaled(info.image_width) >= JDIMENSION(fitted.x) && scaled(info.image_height) >= JDIMENSION(fitted.y))
            return eighths;
    }
    return 8;
}

bool Start(Reader& reader, glm::ivec2 fitted) {
    if (setjmp(reader.jump)) return false;
    jpeg_read_header(&reader.info, TRUE);
    reader.LimitScans();
    ChooseColours(reader.info);
    reader.info.scale_num = static_cast<unsigned>(EighthsFor(reader.info, fitted));
    reader.info.scale_denom = 8;
    jpeg_start_decompress(&reader.info);
    return true;
}

bool ReadRows(Reader& reader, Pixels& pixels) {
    if (setjmp(reader.jump)) return false;
    jpeg_decompress_struct& info = reader.info;
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = &pixels.bytes[std::size_t{4} * info.output_scanline * pixels.width];
        jpeg_read_scanlines(&info, &row, 1);
        if (info.out_color_space == JCS_CMYK) InksToRgba(row, pixels.width, info.saw_Adobe_marker);
    }
    jpeg_finish_decompress(&info);
    return true;
}

}  // namespace

std::optional<Header> ReadHeader(std::string_view file, std::string& refusal) {
    Reader reader(file);
    if (setjmp(reader.jump)) {
        refusal = reader.refusal;
        return std::nullopt;
    }
    jpeg_read_header(&reader.info, TRUE);
    return Header{EKind::Jpeg, static_cast<int>(reader.info.image_width), static_cast<int>(reader.info.image_height)};
}

Decoded Decode(std::string_view file, glm::ivec2 fitted, const std::atomic<bool>& stop) {
    Reader reader(file);
    reader.WatchScans(stop);
    if (!Start(reader, fitted)) return {.refusal = reader.refusal};
    jpeg_decompress_struct& info = reader.info;
    if (info.output_components != 4) return {.refusal = "cannot be decoded: its colours are of no kind drawn"};
    Pixels pixels{static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                  std::vector<std::uint8_t>(std::size_t{4} * info.output_width * info.output_height)};
    if (!ReadRows(reader, pixels)) return {.refusal = reader.refusal};
    return {std::move(pixels)};
}

}  // namespace Engine::PictureFile::JpegReader
