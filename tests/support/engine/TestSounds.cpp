#include "support/engine/TestSounds.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

template <class Integer>
std::string LittleEndian(Integer value) {
    std::string bytes;
    for (std::size_t index = 0; index < sizeof(Integer); ++index) bytes += static_cast<char>(value >> (8 * index));
    return bytes;
}

std::string Chunk(const char* name, const std::string& content) {
    return name + LittleEndian(static_cast<std::uint32_t>(content.size())) + content;
}

}  // namespace

std::string ToneWav(float seconds, float hertz, int sampleRate) {
    constexpr std::uint16_t kPcm = 1, kChannels = 1, kFrameBytes = 2, kBits = 16;
    const std::string format = LittleEndian(kPcm) + LittleEndian(kChannels) + LittleEndian(sampleRate) +
                               LittleEndian(sampleRate * kFrameBytes) + LittleEndian(kFrameBytes) + LittleEndian(kBits);
    std::string samples;
    for (long index = 0; index < std::lround(seconds * static_cast<float>(sampleRate)); ++index) {
        const double phase = 2 * std::numbers::pi * hertz * static_cast<double>(index) / sampleRate;
        samples += LittleEndian(static_cast<std::int16_t>(16384 * std::sin(phase)));
    }
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", samples));
}
