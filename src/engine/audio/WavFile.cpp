#include "engine/audio/WavFile.h"

#include <SDL_audio.h>

#include <array>
#include <cstring>
#include <stdexcept>

namespace Engine {
namespace {

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kExtensible = 0xFFFE;
/// A file of more chunks than this is not one that anybody wrote.
constexpr int kMostChunks = 1000;
/// Beyond it a piece of a quarter of a second would be large, and no sound needs more.
constexpr int kFastestSampleRate = 384'000;

std::uint32_t Read32(const char* bytes) {
    std::uint32_t value = 0;
    for (int index = 3; index >= 0; --index) value = value << 8 | static_cast<unsigned char>(bytes[index]);
    return value;
}

std::uint16_t Read16(const char* bytes) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[0]) | static_cast<unsigned char>(bytes[1]) << 8);
}

/// SDL's name for the samples, for those that it converts a piece at a time.
std::uint16_t FormatOf(std::uint16_t tag, int bits) {
    if (tag == kFloat && bits == 32) return AUDIO_F32LSB;
    if (tag != kPcm) return 0;
    if (bits == 8) return AUDIO_U8;
    if (bits == 16) return AUDIO_S16LSB;
    return bits == 32 ? AUDIO_S32LSB : 0;
}

}  // namespace

std::optional<WavLayout> WavLayout::Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const auto fileBytes = static_cast<std::uint64_t>(in.tellg());
    in.seekg(0);
    std::array<char, 12> riff{};
    if (!in.read(riff.data(), riff.size()) || std::memcmp(riff.data(), "RIFF", 4) != 0 ||
        std::memcmp(riff.data() + 8, "WAVE", 4) != 0) {
        return std::nullopt;
    }

    WavLayout layout;
    bool hasFormat = false;
    for (int chunk = 0; chunk < kMostChunks; ++chunk) {
        std::array<char, 8> header{};
        if (!in.read(header.data(), header.size())) return std::nullopt;
        const std::uint64_t size = Read32(header.data() + 4);
        const auto start = static_cast<std::uint64_t>(in.tellg());
        if (std::memcmp(header.data(), "fmt ", 4) == 0 && size >= 16) {
            std::array<char, 26> format{};
            in.read(format.data(), static_cast<std::streamsize>(std::min<std::uint64_t>(size, format.size())));
            const std::uint16_t tag = Read16(format.data());
            const int bits = Read16(format.data() + 14);
            layout.format = FormatOf(tag == kExtensible && size >= 26 ? Read16(format.data() + 24) : tag, bits);
            layout.channels = Read16(format.data() + 2);
            layout.sampleRate = static_cast<int>(Read32(format.data() + 4));
            layout.frameBytes = Read16(format.data() + 12);
            hasFormat = layout.channels > 0 && layout.sampleRate > 0 && layout.frameBytes > 0;
        } else if (std::memcmp(header.data(), "data", 4) == 0) {
            if (!hasFormat) return std::nullopt;
            layout.dataOffset = start;
            layout.dataBytes = std::min(size, fileBytes - start);
            if (layout.frameBytes != layout.channels * SDL_AUDIO_BITSIZE(layout.format) / 8 ||
                layout.sampleRate > kFastestSampleRate) {
                layout.format = 0;
            }
            return layout;
        }
        in.clear();
        in.seekg(static_cast<std::streamoff>(start + size + (size & 1)));
    }
    return std::nullopt;
}

struct WavReader::Converter {
    Converter(const WavLayout& layout, int channels)
        : stream(SDL_NewAudioStream(layout.format, static_cast<Uint8>(layout.channels), layout.sampleRate, AUDIO_S16SYS,
                                    static_cast<Uint8>(channels), layout.sampleRate)) {}
    Converter(const Converter&) = delete;
    ~Converter() { SDL_FreeAudioStream(stream); }

    SDL_AudioStream* stream;
};

WavReader::WavReader(const std::string& path, const WavLayout& layout)
    : file(path, std::ios::binary),
      layout(layout),
      channels(std::min(layout.channels, 2)),
      converter(std::make_unique<Converter>(layout, channels)) {
    if (!file || !converter->stream) {
        throw std::runtime_error(std::string("the sound cannot be read: ") + SDL_GetError());
    }
    file.seekg(static_cast<std::streamoff>(layout.dataOffset));
}

WavReader::~WavReader() = default;

std::vector<std::int16_t> WavReader::Next(std::size_t frames, bool loop) {
    std::vector<char> bytes(frames * layout.frameBytes);
    std::size_t filled = 0;
    // Twice at most: to the end, and on from the start.
    for (int pass = 0; pass < 2 && filled < bytes.size(); ++pass) {
        if (position >= layout.dataBytes) {
            if (!loop) break;
            position = 0;
            file.clear();
            file.seekg(static_cast<std::streamoff>(layout.dataOffset));
        }
        const std::size_t wanted = std::min<std::uint64_t>(bytes.size() - filled, layout.dataBytes - position);
        file.read(bytes.data() + filled, static_cast<std::streamsize>(wanted));
        const auto read = static_cast<std::size_t>(file.gcount());
        filled += read;
        // A file cut short ends where its bytes do.
        position = read < wanted ? layout.dataBytes : position + read;
    }
    filled -= filled % layout.frameBytes;
    if (filled > 0) SDL_AudioStreamPut(converter->stream, bytes.data(), static_cast<int>(filled));
    if (filled < bytes.size() && !loop) SDL_AudioStreamFlush(converter->stream);
    return TakeConverted();
}

std::vector<std::int16_t> WavReader::TakeConverted() {
    const int available = SDL_AudioStreamAvailable(converter->stream);
    std::vector<std::int16_t> samples(static_cast<std::size_t>(std::max(available, 0)) / sizeof(std::int16_t));
    if (!samples.empty()) {
        const int got = SDL_AudioStreamGet(converter->stream, samples.data(),
                                           static_cast<int>(samples.size() * sizeof(std::int16_t)));
        samples.resize(static_cast<std::size_t>(std::max(got, 0)) / sizeof(std::int16_t));
    }
    return samples;
}

}  // namespace Engine
