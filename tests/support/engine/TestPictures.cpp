/*
 * Writes a PNG byte by byte without an image library. `StripedPng` lays out the raw rows, `Stored`
 * wraps them in a zlib stream without compressing them, and `PutChunk` adds length and checksum.
 * The file therefore takes a little over four bytes for each pixel.
 */
#include "support/engine/TestPictures.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

void PutBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(value >> shift & 0xFF);
}

std::uint32_t Crc32(std::string_view bytes) {
    // Built once, on the first call; each entry is the checksum step for one whole byte, which
    // spares the loop over bits for every byte of the picture.
    static const std::array<std::uint32_t, 256> kTable = [] {
        std::array<std::uint32_t, 256> table{};
        for (std::uint32_t index = 0; index < 256; ++index) {
            std::uint32_t crc = index;
            for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
            table[index] = crc;
        }
        return table;
    }();
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char byte : bytes) crc = kTable[(crc ^ static_cast<std::uint8_t>(byte)) & 0xFF] ^ crc >> 8;
    return ~crc;
}

void PutChunk(std::string& out, std::string_view type, std::string_view data) {
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type) + std::string(data);
    out += typed;
    PutBigEndian(out, Crc32(typed));
}

/// A zlib stream of stored blocks: no compression, which every decoder reads.
std::string Stored(std::string_view raw) {
    std::string out = "\x78\x01";
    // The two running sums of Adler-32, the checksum that ends a zlib stream. They start at 1 and
    // 0, so empty input gives 1.
    std::uint32_t low = 1;
    std::uint32_t high = 0;
    for (const char byte : raw) {
        low = (low + static_cast<std::uint8_t>(byte)) % 65521;
        high = (high + low) % 65521;
    }
    constexpr std::size_t kMostInABlock = 65535;
    std::size_t at = 0;
    // Runs at least once, because even an empty stream needs a block marked as the last.
    do {
        const auto length = static_cast<std::uint16_t>(std::min(kMostInABlock, raw.size() - at));
        // The length field has 16 bits, so 100000 bytes become a block of 65535 with flag 0 and
        // one of 34465 with flag 1.
        out += static_cast<char>(at + length == raw.size() ? 1 : 0);
        // The length and its complement go low byte first, unlike the checksum at the end.
        for (const std::uint16_t half : {length, static_cast<std::uint16_t>(~length)}) {
            out += static_cast<char>(half & 0xFF);
            out += static_cast<char>(half >> 8);
        }
        out += raw.substr(at, length);
        at += length;
    } while (at < raw.size());
    PutBigEndian(out, high << 16 | low);
    return out;
}

}  // namespace

std::string StripedPng(int width, std::initializer_list<Stripe> stripes) {
    std::string rows;
    int height = 0;
    for (const auto& [count, color] : stripes) {
        for (int row = 0; row < count; ++row, ++height) {
            // Each row starts with its filter type; 0 means the bytes are stored as they are.
            rows += '\0';
            for (int column = 0; column < width; ++column) PutBigEndian(rows, color);
        }
    }
    std::string header;
    PutBigEndian(header, static_cast<std::uint32_t>(width));
    PutBigEndian(header, static_cast<std::uint32_t>(height));
    // Eight bits a channel, red, green, blue and alpha.
    header += std::string("\x08\x06\x00\x00\x00", 5);

    std::string png = "\x89PNG\r\n\x1a\n";
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", Stored(rows));
    PutChunk(png, "IEND", "");
    return png;
}
